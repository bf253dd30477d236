#pragma once

#include "core/engine/walk_plan.h"
#include "core/filters/catalogue.h"
#include "core/filters/filter_set.h"

namespace sorvanta {

// The tests of a prepared filter set as a WalkPlan: the same selections,
// tolerances and number filters, with the rules in the build's test order and
// every table taken from the set's classifier, so that the plan accepts exactly
// the lines lineAccepted accepts.
//
// REQUIRES: the set is prepared for a build: set.classifier, lastDrawMarks,
// numberSetOrder, setPassBudget, draws and statsRange are set.
WalkPlan makeWalkPlan(const FilterSet& set, const Catalogue& catalogue);

}  // namespace sorvanta
