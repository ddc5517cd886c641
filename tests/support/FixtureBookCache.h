#pragma once

#include <functional>
#include <string>

// Keeps books that take long to make (every add is synced to disk) in a
// folder shared by all test processes of a build tree, so each book is made
// once rather than once per test process. The folder is KELVOR_FIXTURE_CACHE
// when set, else one inside the build tree.
//
// Callers copy the returned file into their own TempHome before opening it;
// the cached file itself is never opened.
class FixtureBookCache {
 public:
  // Returns the path of the complete cached book `name`, first calling
  // build(path) to make it when the cache lacks it or it is older than the
  // running test program (which is relinked whenever the engine changes).
  // `name` should carry a version tag the caller bumps whenever build changes
  // what it makes, e.g. "FullBook-v1.AB2". Safe with many processes at once:
  // one makes the book while the others wait. Throws std::runtime_error when
  // build fails (reports a test failure or leaves no file).
  static std::string Get(const std::string& name, const std::function<void(const std::string& path)>& build);
};
