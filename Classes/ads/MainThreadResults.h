#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/director/Director.h"

namespace vesko {

// A plug-in result listener that moves each result to the main thread before
// `Provider::onResult` runs, and drops it when the provider is gone by then.
template <typename Provider>
std::function<void(int, const std::string&)> mainThreadResultListener(const std::shared_ptr<Provider*>& self) {
  std::weak_ptr<Provider*> weak = self;
  return [weak](int code, const std::string&) {
    platform::Director::getInstance()->performFunctionInMainThread([weak, code] {
      if (auto provider = weak.lock()) (*provider)->onResult(code);
    });
  };
}

}  // namespace vesko
