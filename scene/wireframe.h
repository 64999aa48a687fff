// The iso-parameter wireframe that the editable patch and the built-in bicubic surface
// share: lit white lines, drawn over everything, through the evaluator map in force.
#pragma once

void DrawEvaluatedWireframe();
