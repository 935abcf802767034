#pragma once
// The processing workbench: experiments, their processing and the results collected for one
// value of the lab parameter.

namespace processing {

// Starts with empty results tables; returns when the student leaves (confirmed once results
// exist), after writing the report if there are results.
void run_workbench();

} // namespace processing
