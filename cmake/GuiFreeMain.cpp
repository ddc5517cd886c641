// Entry point of the link checks of the GUI-free libraries: the library's
// every object is linked in whole, with wx base as the only wx library.
int main() { return 0; }
