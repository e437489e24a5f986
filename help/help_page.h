// SPDX-License-Identifier: MIT
// A help page as the viewer shows it: its pictures that cannot be found read as their text.
#pragma once

#include <QString>

class QDir;

namespace dd {

// The page with every <img> whose file is not in the folder (or under it, by a relative name)
// replaced by its alternative text in italics; a picture that is there stays as it is.
QString withMissingPicturesAsText(const QString& html, const QDir& folder);

}  // namespace dd
