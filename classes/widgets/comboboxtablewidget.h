#ifndef COMBOBOXTABLEWIDGET_H
#define COMBOBOXTABLEWIDGET_H

#include <QTableWidget>

// Tabelle als Aufklappliste einer Combobox: beim Zeigen passen alle Zeilen
// auf den Bildschirm (notfalls mit kleinerer Schrift), senkrecht mittig.
class ComboBoxTableWidget : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;

protected:
    void showEvent(QShowEvent *e) override;
};

#endif // COMBOBOXTABLEWIDGET_H
