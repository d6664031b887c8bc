// The help's page on using Kinetra beyond its main window: the measurements, the diagram, the
// zoom and the screen, the moving molecules, and where the keys are listed.
#pragma once

#include <QString>

namespace kinetra {

// The page as rich text in the language shown: a heading for each part, then its paragraphs.
QString GuideHtml();

}  // namespace kinetra
