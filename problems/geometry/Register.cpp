#include "problems/Generators.h"

#include "problems/GeneratorRegistry.h"
#include "problems/geometry/GeometryScreens.h"

namespace ard {

void RegisterGeometryGenerators() {
  ARD_REGISTER(RandomGeomTriangle1);
  ARD_REGISTER(RandomGeomTriangle2);
  ARD_REGISTER(RandomGeomTriangle3);
  ARD_REGISTER(RandomGeomLines1);
  ARD_REGISTER(RandomGeomCube1);
  ARD_REGISTER(RandomGeomCube2);
}

}  // namespace ard
