/*
 * Turns a game state into JSON text and back by way of its string record, one JSON member per
 * record entry.
 */
#include "Classes/components/StateTraits.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace uvo {

std::string DataTraits<engine::vesko::State>::store(const engine::vesko::State& state) {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : state.save()) object[key] = value;
  return object.dump();
}

engine::vesko::State DataTraits<engine::vesko::State>::load(const std::string& text) {
  const nlohmann::json object = nlohmann::json::parse(text);
  engine::Record record;
  for (const auto& [key, value] : object.items()) record[key] = value.get<std::string>();
  engine::vesko::State state;
  // The record goes into a local state, so a refused one never reaches the caller half loaded.
  if (!state.load(record)) throw std::logic_error("invalid_json");
  return state;
}

}  // namespace uvo
