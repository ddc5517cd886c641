#pragma once

typedef struct _GtkWidget GtkWidget;

// Finds a part of a window the desktop's toolkit built itself (a file
// chooser's folder bar, its list of types) by the part's type.
class GtkWidgetSearch {
 public:
  // The first widget of the type named at or below root, depth first; null
  // when none is or the toolkit knows no such type.
  static GtkWidget* FirstOfType(GtkWidget* root, const char* typeName);
};
