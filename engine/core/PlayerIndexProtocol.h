#pragma once

namespace engine::core {

/// Mix-in for anything that sits at a seat. The all-ones index means "no seat".
class PlayerIndexProtocol {
 public:
  static constexpr unsigned int NoPlayerIndex = static_cast<unsigned int>(-1);

  virtual ~PlayerIndexProtocol() = default;

  virtual void setPlayerIndex(unsigned int playerIndex) { playerIndex_ = playerIndex; }
  virtual void resetPlayerIndex() { playerIndex_ = NoPlayerIndex; }

  unsigned int getPlayerIndex() const { return playerIndex_; }

 private:
  unsigned int playerIndex_ = NoPlayerIndex;
};

}  // namespace engine::core
