#pragma once
// frmImprimirAnalisis, "Seleccionr analisis": a reception's damage and technical analyses. The caller
// sets NroRec, loads the form and shows it modally; the form shows the reception's state, offers the
// templates of the kind that is due (the combo is preset, never chosen), and "Generar" fills the
// selected template, opens it, records it and closes the form. The list below holds the reception's
// analysis files, opened with "Abrir" and deleted with "Eliminar".
//
//   frmImprimirAnalisis f(this);
//   f.NroRec = id;
//   f.cargar();
//   Dialogos::MostrarModal(&f);

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

class frmImprimirAnalisis : public QDialog {
public:
    explicit frmImprimirAnalisis(QWidget *parent = nullptr);

    QString NroRec;
    QString pTipoAnalisis; // "1", "2" or "" for the empty entry

    QLabel *Label1 = nullptr;
    QComboBox *cmbTipoAnalisis = nullptr;
    QTreeWidget *lstAnalisisDisponibles = nullptr; // template ID (hidden), name
    QLabel *lblNroRec = nullptr;
    QPushButton *cmdImprimir = nullptr;
    QLabel *lblEstadoRec = nullptr;
    QListWidget *List1 = nullptr;
    QPushButton *CmdAbrir = nullptr;
    QPushButton *CmdEliminar = nullptr;
    QPushButton *cmdCerrar = nullptr;

    // The state, the preset kind with its templates, and the reception's files.
    void cargar();
    // The templates of the combo's kind; the empty entry leaves the list as it is.
    void cargarTemplates();
    void cmdImprimir_Click();
    void CmdAbrir_Click();
    void CmdEliminar_Click();
    void cmdCerrar_Click();
    // Generates the analysis file without showing the form (the viewer's reprint buttons).
    static bool ImprimirReporteDeAnalisis(const QString &idTemplate, const QString &nroRec,
                                          const QString &letra);
};
