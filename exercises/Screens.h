#pragma once
// Every exercise screen of the program, registered with the dispatcher by window name. Each
// topic folder offers one registration function; a new topic adds one line here. The template
// screen (exercises/template) shows how a screen is written and registered; it is no screen of
// the program (no activity opens it), so only its own test registers it.
#include "exercises/arithmetic/ArithmeticScreens.h"
#include "exercises/arithmetic/TableAndNumberFactScreens.h"
#include "exercises/arithmetic/DivisionScreens.h"
#include "exercises/expressions/PropertyScreens.h"
#include "exercises/expressions/ExpressionScreens.h"
#include "exercises/numbers/CountingScreens.h"
#include "exercises/units/QuantityScreens.h"
#include "exercises/units/QuantityColumnScreens.h"
#include "exercises/numbers/BoardScreens.h"
#include "exercises/numbers/NotationScreens.h"
#include "exercises/measure/MoneyScreens.h"
#include "exercises/measure/CapacityScreens.h"
#include "exercises/measure/RulerScreens.h"
#include "exercises/fractions/FractionScreens.h"
#include "exercises/numbers/SequenceScreens.h"
#include "exercises/fractions/DecimalScreens.h"
#include "exercises/wordproblems/WordProblemScreens.h"
#include "exercises/time/TimeScreens.h"
#include "exercises/wordproblems/ReductionScreens.h"
#include "exercises/wordproblems/TwoNumberScreens.h"
#include "exercises/geometry/FigureScreens.h"
#include "exercises/geometry/MeasuredFigureScreens.h"
#include "exercises/drawing/DrawingToolScreens.h"
#include "exercises/drawing/DotGridScreens.h"
#include "exercises/wordproblems/StatisticsScreens.h"
#include "exercises/numbers/ShapeScreens.h"

namespace ard {

inline void RegisterExerciseScreens() {
  RegisterArithmeticScreens();
  RegisterTableAndNumberFactScreens();
  RegisterDivisionScreens();
  RegisterPropertyScreens();
  RegisterExpressionScreens();
  RegisterCountingScreens();
  RegisterQuantityScreens();
  RegisterQuantityColumnScreens();
  RegisterBoardScreens();
  RegisterNotationScreens();
  RegisterMoneyScreens();
  RegisterCapacityScreens();
  RegisterRulerScreens();
  RegisterFractionScreens();
  RegisterSequenceScreens();
  RegisterDecimalScreens();
  RegisterWordProblemScreens();
  RegisterTimeScreens();
  RegisterReductionScreens();
  RegisterTwoNumberScreens();
  RegisterFigureScreens();
  RegisterMeasuredFigureScreens();
  RegisterDrawingToolScreens();
  RegisterDotGridScreens();
  RegisterStatisticsScreens();
  RegisterShapeScreens();
}

}  // namespace ard
