#pragma once
// What a node needs of the frame loop that runs it: the scheduler for its updates and
// timers, the action manager for its actions, and the event dispatcher for its
// listeners. The director hands its own over once, when it is made; every node reaches
// them through that one pointer (Node::setHost), so the scene graph names no director.
// A node that needs its loop before any director exists gets the default host, the
// process's director, made on first use (defined with the director).

namespace platform {

class ActionManager;
class EventDispatcher;
class Scheduler;

struct NodeHost {
  Scheduler* scheduler = nullptr;
  ActionManager* actions = nullptr;
  EventDispatcher* events = nullptr;
};

const NodeHost& defaultNodeHost();

}  // namespace platform
