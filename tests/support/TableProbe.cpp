/*
 * Gathers the probes that each generated file's static TableProbes object hands in into one list
 * ordered by position.
 */
#include "TableProbe.h"

#include <algorithm>

namespace {

std::vector<TableProbe>& registry() {
  static std::vector<TableProbe> probes;
  return probes;
}

}  // namespace

TableProbes::TableProbes(std::vector<TableProbe> probes) {
  std::vector<TableProbe>& all = registry();
  all.insert(all.end(), probes.begin(), probes.end());
  // Sorting after every registration makes the order independent of which file's statics run
  // first.
  std::sort(all.begin(), all.end(),
            [](const TableProbe& a, const TableProbe& b) { return a.order < b.order; });
}

const std::vector<TableProbe>& tableProbes() { return registry(); }
