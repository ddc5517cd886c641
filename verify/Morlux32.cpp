// The address-verification library. Its exported functions are added with the
// verifier itself; until then the library is built so that the programs and
// the install layout already carry it.
