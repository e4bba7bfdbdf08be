#pragma once

// The configuration classes of every game family.

#include "content/model/activities/ChoiceConfigs.h"
#include "content/model/activities/DragAndDropLetterActivityConfig.h"
#include "content/model/activities/GroupSortingActivityConfig.h"
#include "content/model/activities/RhinoCatchActivityConfig.h"
#include "content/model/activities/SlideConfigs.h"
#include "content/model/activities/SplitWordConfigs.h"
#include "content/model/activities/TypeWordActivityConfig.h"
#include "content/model/activities/WordSearchActivityConfig.h"
#include "content/model/activities/WordSelectConfigs.h"
#include "content/model/activities/WordTimingActivityConfig.h"
#include "content/model/activities/WordTumblerActivityConfig.h"
