#pragma once

// The one place an interface's implementation is installed: a lower layer
// declares the interface, a higher one (the windows, the application)
// installs its implementation, and the lower layer reaches it through
// Installed(). Each interface says what happens while none is installed.
//
//   class StatusPanes : public ServiceSlot<StatusPanes> { ... };
//   StatusPanes::Install(&bar);            // returns the one it replaces
//   if (auto* panes = StatusPanes::Installed()) panes->SetPaneText(0, text);
template <class Interface>
class ServiceSlot {
 public:
  // Installs service (null removes it) and returns the one installed before.
  static Interface* Install(Interface* service) {
    Interface* previous = Slot();
    Slot() = service;
    return previous;
  }
  static Interface* Installed() { return Slot(); }

 protected:
  ~ServiceSlot() = default;

 private:
  static Interface*& Slot() {
    static Interface* installed = nullptr;
    return installed;
  }
};
