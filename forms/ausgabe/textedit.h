/*
 * Declares a main window around one QTextEdit. Text comes in through setzeText or ladeDatei and
 * goes out through a file, a printer or textZiel. The slots are public, so menu actions and
 * calling code take the same path, and the accessors hand out inner widgets that remain the
 * property of the window.
 */
#ifndef TEXTEDIT_H
#define TEXTEDIT_H

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QAction;
class QActionGroup;
class QComboBox;
class QFontComboBox;
class QPrinter;
class QTextCharFormat;
class QTextEdit;

// Der Formular-Editor: ein Rich-Text-Fenster fuer Texte, die der Anwender
// nach dem Fuellen von Hand fertig macht (Protokolle, Hinweistexte). Eines je
// Prozess (instanz), anwendungsmodal; Schliessen verbirgt es nur.
class TextEdit : public QMainWindow
{
    Q_OBJECT
public:
    explicit TextEdit(QWidget *parent = nullptr);

    static TextEdit *instanz();

    void setzeText(const QString &html);
    void setzeDateiname(const QString &name);
    QString dateiname() const { return dateiName; }
    QTextEdit *editor() const { return textEdit; }
    QAction *speichernAktion() const { return actionSave; }
    QAction *fettAktion() const { return actionTextBold; }
    QComboBox *groessenBox() const { return comboSize; }
    // Does not ask about unsaved changes; false means nothing was loaded.
    bool ladeDatei(const QString &name);

    // Ziel des Textes beim Schliessen (gehoert dem Aufrufer)
    QString *textZiel = nullptr;

    // Ersetzbar fuer Tests: Dateiname fuer "Speichern unter" (leer: Abbruch)
    static std::function<QString(QWidget *, const QString &vorschlag)> speichernUnterFragen;

signals:
    // Also sent with an empty name, when the text belongs to no file, and sent on each
    // setzeDateiname, even if the name is the same.
    void fileNameChanged(const QString &name);

public slots:
    void fileNew();
    void fileOpen();
    bool fileSave();
    bool fileSaveAs();
    void filePrint();
    void filePrintPreview();
    void filePrintPdf();
    void textBold();
    void textUnderline();
    void textItalic();
    void textFamily(const QString &f);
    void textSize(const QString &p);
    void textStyle(int styleIndex);
    void textColor();
    void textAlign(QAction *a);
    void currentCharFormatChanged(const QTextCharFormat &format);
    void cursorPositionChanged();
    void clipboardDataChanged();
    void about();
    void printPreview(QPrinter *printer);

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    // Has to come before content is thrown away; false means stay.
    bool fragenSpeichern();
    void formatAnwenden(const QTextCharFormat &format);
    void druckerRaender(QPrinter &drucker) const;
    void farbeZeigen(const QColor &c);

    QTextEdit *textEdit;
    QString dateiName;
    // The actions and boxes below are set in the constructor and belong to their Qt parents, so no
    // destructor has to free them.
    QAction *actionSave;
    QAction *actionTextBold;
    QAction *actionTextItalic;
    QAction *actionTextUnderline;
    QAction *actionTextColor;
    QAction *actionAlignLeft;
    QAction *actionAlignCenter;
    QAction *actionAlignRight;
    QAction *actionAlignJustify;
    QAction *actionUndo;
    QAction *actionRedo;
    QAction *actionCut;
    QAction *actionCopy;
    QAction *actionPaste;
    QComboBox *comboStyle;
    QFontComboBox *comboFont;
    QComboBox *comboSize;
    // Order and values match the fallbacks in the constructor, which overwrites them from the
    // settings.
    double randLinks = 15;   // mm
    double randOben = 15;
    double randRechts = 12;
    double randUnten = 15;
};

#endif // TEXTEDIT_H
