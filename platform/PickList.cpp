#include "PickList.h"

#include <QItemSelectionModel>

namespace trevano {

PickList::PickList(QWidget* parent) : QListWidget(parent) { setSelectionMode(QAbstractItemView::SingleSelection); }

void PickList::focusInEvent(QFocusEvent* event) {
    const bool hadCurrent = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    // The list makes its first entry current when the keyboard brings the
    // focus; an arrow key would then move from it without picking it.
    if (!hadCurrent && selectedItems().isEmpty()) selectionModel()->clearCurrentIndex();
}

}  // namespace trevano
