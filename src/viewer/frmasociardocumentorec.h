#pragma once
// frmAsociarDocumentoRec, "Asociar documentos": copies a file into a reception's own folder under
// the upload folder (Visor::AsociarDocumento). The caller sets the reception and the upload folder,
// loads the form and shows it modally; it closes itself after a copy, or on "Cancelar".
//
//   frmAsociarDocumentoRec f(this);
//   f.NroRec = "000100000001X";  f.uploadFolder = visor.mCarpetaImagenesREC;
//   f.Form_Load();
//   Dialogos::MostrarModal(&f);

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

class frmAsociarDocumentoRec : public QDialog {
public:
    explicit frmAsociarDocumentoRec(QWidget *parent = nullptr);

    QString NroRec;
    QString uploadFolder; // with its trailing separator

    QLabel *lblNroRec = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *txtRuta = nullptr;
    QPushButton *cmdBuscar = nullptr;
    QPushButton *cmdAsociar = nullptr;
    QPushButton *cmdCancelr = nullptr;

    void Form_Load();
    // "...": the chosen file's path into txtRuta; a cancel leaves it as it was.
    void cmdBuscar_Click();
    // "Asociar": the copy and its message; the form closes after a copy.
    void cmdAsociar_Click();
    void cmdCancelr_Click();
};
