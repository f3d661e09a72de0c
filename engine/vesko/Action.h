#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/core/Serialization.h"
#include "engine/vesko/CardTypes.h"
#include "mcts/ActionProtocol.h"

namespace engine::vesko {

// One move of one seat.
class Action : public mcts::ActionProtocol {
 public:
  enum class Type : std::int32_t {
    Null = 0,
    Draw = 1,
    Capture = 2,  // card: the table card; collection: the combination, table card included
    Play = 3,
    Pass = 4,
    Submit = 5,  // card: the table card; collection: the combination, table card included
  };

  Action() = default;
  explicit Action(Type type) : type_(type) {}
  Action(Type type, Card card) : type_(type), card_(card) {}
  Action(Type type, Card card, CardCollection collection) : type_(type), card_(card), collection_(collection) {}

  static Action createNullAction() { return Action(Type::Null); }
  static Action createDrawAction(Card card) { return Action(Type::Draw, card); }
  static Action createCaptureAction(Card card, CardCollection collection) {
    return Action(Type::Capture, card, collection);
  }
  static Action createPlayAction(Card card) { return Action(Type::Play, card); }
  static Action createPassAction() { return Action(Type::Pass); }
  static Action createSubmitAction(Card card, CardCollection collection) {
    return Action(Type::Submit, card, collection);
  }

  Type getType() const { return type_; }
  Card getCard() const { return card_; }
  CardCollection getCollection() const { return collection_; }

  // Equal for many different moves (every play of cards 61 to 111, any collection): a
  // bucket key only, never a test of equality.
  std::uint64_t hash() const;
  // One line without a line end, e.g. "PLAY X1W".
  void dump(std::ostream& stream) const override;
  std::string toString() const;

  void save(const std::string& prefix, Record& record) const;
  bool load(const std::string& prefix, const Record& record);

  friend bool operator==(const Action& lhs, const Action& rhs) {
    return lhs.type_ == rhs.type_ && lhs.card_ == rhs.card_ && lhs.collection_ == rhs.collection_;
  }

 private:
  Type type_ = Type::Null;
  Card card_ = Card::none();
  CardCollection collection_;
};

}  // namespace engine::vesko
