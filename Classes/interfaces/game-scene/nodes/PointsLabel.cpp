/*
 * Fills a chips label with formatted money, moves it upward and makes styled copies of it, so that
 * a throwaway copy can rise while the template stays.
 */
#include "Classes/interfaces/game-scene/nodes/PointsLabel.h"

#include "Classes/interfaces/game-scene/TableServices.h"
#include "platform/actions/InstantActions.h"
#include "platform/actions/IntervalActions.h"

namespace vesko {

using namespace platform;

PointsLabel* PointsLabel::create() { return createInitialised<PointsLabel>(); }

void PointsLabel::setPoints(std::int64_t points) { setString(table::formatMoney(points, true)); }

void PointsLabel::runAnimation(float duration, float distance, bool remove) {
  if (remove) {
    // The fade fills the last 30 percent of the rise: over 2 seconds it waits 1.4, fades for 0.6,
    // and then the label removes itself.
    runAction(Sequence::create(
        {Spawn::create({MoveBy::create(duration, Vec2(0, distance)),
                        Sequence::create({DelayTime::create(0.7f * duration), FadeOut::create(0.3f * duration)})}),
         RemoveSelf::create()}));
  } else {
    runAction(MoveBy::create(duration, Vec2(0, 10)));
  }
}

PointsLabel* PointsLabel::createCloneInstance() const { return create(); }

PointsLabel* PointsLabel::cloneLabel() const {
  // The text is not copied, and the copy has no parent yet, so the caller must supply both.
  PointsLabel* copy = createCloneInstance();
  copy->setFontName(getFontName());
  copy->setFontSize(getFontSize());
  copy->setTextColor(getTextColor());
  copy->setAnchorPoint(getAnchorPoint());
  copy->setPosition(getPosition());
  copy->setScale(getScaleX(), getScaleY());
  copy->enableOutline(Color4B(60, 30, 10, 255), 1);
  return copy;
}

}  // namespace vesko
