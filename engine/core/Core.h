#pragma once

// The public API of the generic card-game machinery.
#include "engine/core/BitPopCount.h"
#include "engine/core/Card.h"
#include "engine/core/CardCollection.h"
#include "engine/core/CardOrder.h"
#include "engine/core/CardRank.h"
#include "engine/core/CardTypes.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/ListenerPriority.h"
#include "engine/core/Serialization.h"
#include "engine/core/StateBuilderProtocol.h"
#include "engine/core/StateEvent.h"
#include "engine/core/StateListener.h"
#include "engine/core/StateListenerList.h"
#include "engine/core/StateProtocol.h"
#include "engine/core/StaticVector.h"
