#pragma once
// Settings that one run of the program fixes without storing them: the command line's
// --debug (key 9) and --lang (key 7). A handler ahead of the preferences answers their
// reads; the language override gives way as soon as the player picks a language.

#include <memory>
#include <optional>

namespace uvo {
class DataHandler;
}

namespace vesko {

class RunOverrides {
 public:
  RunOverrides(bool debug, std::optional<int> language);
  ~RunOverrides();

 private:
  bool debug_;
  std::optional<int> language_;
  std::unique_ptr<uvo::DataHandler> handler_;
};

}  // namespace vesko
