/*
 * Prints the running scene's node tree once a deal has finished, one indented line for each node
 * it visits; nothing is asserted, so the printed text is the whole result.
 */
#include "tests/table/TableFixture.h"
#include <cstdio>
namespace table_test {
using namespace platform;
static void dump(Node* n, int depth) {
  // The scene is at depth 0, so six levels are printed.
  if (depth > 5) return;
  const Vec2 w = n->convertToWorldSpace(n->getAnchorPointInPoints());
  std::printf("%*s%s '%s' pos(%.0f,%.0f) world(%.0f,%.0f) size(%.0f,%.0f) scale %.2f vis %d\n", depth * 2, "", n->getDescription().c_str(), n->getName().c_str(),
              n->getPositionX(), n->getPositionY(), w.x, w.y, n->getContentSize().width, n->getContentSize().height, n->getScaleX(), n->isVisible());
  for (Node* c : n->getChildren()) dump(c, depth + 1);
}
class Dump : public TableFixture {};
TEST_F(Dump, Tree) {
  openTable();
  finishDeal();
  runFor(3);
  dump(Director::getInstance()->getRunningScene(), 0);
}
}
