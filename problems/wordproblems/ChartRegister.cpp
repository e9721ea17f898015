/*
 * Passes ten chart and map-scale functions, seven draws and three twins, to ARD_REGISTER one after
 * another; this happens when RegisterChartGenerators is called, not merely by linking the code in.
 */
#include "problems/Generators.h"

#include "problems/GeneratorRegistry.h"
#include "problems/wordproblems/BarCharts.h"
#include "problems/wordproblems/ChartTwins.h"
#include "problems/wordproblems/PieCharts.h"
#include "problems/wordproblems/WordProblems.h"

namespace ard {

void RegisterChartGenerators() {
  ARD_REGISTER(RandomTQMapScale1);
  ARD_REGISTER(RandomTQChart3);
  ARD_REGISTER(RandomTQChart4);
  ARD_REGISTER(RandomTQMapScale3);
  ARD_REGISTER(RandomTQMapScale4);
  ARD_REGISTER(InputTQMapScale1);
  ARD_REGISTER(InputTQMapScale2);
  ARD_REGISTER(InputTQChart2);
  ARD_REGISTER(RandomTQChart1);
  ARD_REGISTER(RandomTQChart5);
}

}  // namespace ard
