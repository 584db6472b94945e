#pragma once
// FrmDatosAdicTareas, "Datos Adicionales de Tareas": the technician, estimated start and end dates,
// priority and rich-text notes of one task line. It keeps nothing of its own and writes nothing to
// the database: the caller sets the public members, loads and shows it, and reads the members back
// once it closes ("&Aceptar" hands the boxes back; the close box leaves the members as set). The
// priority boxes are the caller's: the dialog neither reads nor sets them.
//
//   FrmDatosAdicTareas f(this);
//   f.CodigoTarea = codigo;
//   f.DatosAdicionales = notasRtf;
//   f.Form_Load();
//   Dialogos::MostrarModal(&f);
//   notasRtf = f.DatosAdicionales;

#include <array>
#include <QDialog>
#include <QString>
#include <QTextEdit>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QTextCharFormat;
class QTextDocument;
class QToolBar;

// The notes box: cut and copy put the selection on the clipboard as rich text (RTF besides Qt's own
// formats); paste takes the clipboard's text as plain text.
class CajaNotasRtf : public QTextEdit {
public:
    using QTextEdit::QTextEdit;
    // The toolbar's cut and copy: the clipboard emptied, then the selection put on it.
    void Copiar();
    void Cortar();

protected:
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *origen) const override;
    void insertFromMimeData(const QMimeData *origen) override;
};

namespace NotasRtf {
// The document of a note: its RTF source, or a plain text when it is not RTF.
void Cargar(QTextDocument &documento, const QString &fuente);
// The RTF source of a document.
QString Fuente(const QTextDocument &documento);
} // namespace NotasRtf

class FrmDatosAdicTareas : public QDialog {
    Q_OBJECT
    // The members and the priority boxes as properties, for openers that know the dialog by name.
    Q_PROPERTY(QString CodigoTarea MEMBER CodigoTarea)
    Q_PROPERTY(QString Descripcion MEMBER Descripcion)
    Q_PROPERTY(QString FechaInicioComprobante MEMBER FechaInicioComprobante)
    Q_PROPERTY(QString FechaEstInicio MEMBER FechaEstInicio)
    Q_PROPERTY(QString FechaEstFin MEMBER FechaEstFin)
    Q_PROPERTY(QString IdTecnico MEMBER IdTecnico)
    Q_PROPERTY(QString DatosAdicionales MEMBER DatosAdicionales)
    Q_PROPERTY(bool chkPri_Alta READ priAlta WRITE setPriAlta)
    Q_PROPERTY(bool chkPri_Intermedia READ priIntermedia WRITE setPriIntermedia)
    Q_PROPERTY(bool chkPri_Baja READ priBaja WRITE setPriBaja)
    Q_PROPERTY(bool chkPri_Finalizada READ priFinalizada WRITE setPriFinalizada)
public:
    explicit FrmDatosAdicTareas(QWidget *parent = nullptr);

    // Public members (see the header comment): all set by the caller; the last four read back.
    QString CodigoTarea;
    QString Descripcion;
    QString FechaInicioComprobante; // the document's date; empty: the start is only checked as a date
    QString FechaEstInicio;
    QString FechaEstFin;
    QString IdTecnico;
    QString DatosAdicionales; // RTF source

    // Controls. TxtFields: 0 the end date ("FechaEstFin"), 1 the start date ("FechaEstInicio"), 2 the
    // technician ("IdTecnico"); each with its DataField and Tag properties.
    QLabel *lblTarea = nullptr;
    std::array<QLineEdit *, 3> TxtFields{};
    QLabel *LblResponsable = nullptr;
    QCheckBox *chkPri_Alta = nullptr;
    QCheckBox *chkPri_Intermedia = nullptr;
    QCheckBox *chkPri_Baja = nullptr;
    QCheckBox *chkPri_Finalizada = nullptr;
    QToolBar *tbToolBar = nullptr;
    CajaNotasRtf *txtRtf = nullptr;
    QPushButton *CmdAceptar = nullptr;
    QPushButton *CmdConsultar = nullptr;
    bool lHayError = false; // the last validation failed

    // The title line, the notes (caret at their end) and the boxes from the members.
    Q_INVOKABLE void Form_Load();
    // The priority boxes, ticked or not.
    bool priAlta() const;
    void setPriAlta(bool marcada);
    bool priIntermedia() const;
    void setPriIntermedia(bool marcada);
    bool priBaja() const;
    void setPriBaja(bool marcada);
    bool priFinalizada() const;
    void setPriFinalizada(bool marcada);
    // Hands the boxes and the notes back and hides the dialog.
    void CmdAceptar_Click();
    // The lookup of the text box that last had the focus: the date picker for a date box, the table
    // lookup named by the box's tag otherwise; a choice is validated as Enter validates it.
    void CmdConsultar_Click();
    // The toolbar's button of that key ("Bold", "Center", "Spell Check", ...).
    void tbToolBar_ButtonClick(const QString &Key);
    QAction *botonBarra(const QString &Key) const;
    // The validation of a box by its data field; lHayError tells whether it failed.
    void CampoValida(QLineEdit *caja);
    // The box of a data field (compared without regard to case).
    QLineEdit *campo(const QString &dataField) const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool teclaDeFormulario(int tecla);
    void reglaCampo(QLineEdit *caja, QString &mensaje);
    void CorrigeOrtografia();
    void mezclarFormato(const QTextCharFormat &formato);

    QLineEdit *m_actual = nullptr; // the box "&Consultar" works on
};
