// What the program's project records say of it: its application title, which
// message boxes bear, and its version.
#pragma once

#include <QString>

QString applicationTitle();

void applyProjectRecords();
