#pragma once
// FrmMvRec: the window of the equipment reception («Carga de REC»). It shows the widget-free state
// (Recepcion::EstadoRecepcion): the header frame with its boxes found by DataField, the reference
// frame, the six tabs with the three line grids, the observation boxes and the documents tab, the
// print toolbar, the command bar UtilJix1, the status bar and the menu «Operaciones». Every key
// pressed in the window reaches the state's key preview first; F2 runs «Grabar» once. Closing the
// window runs the state's unload, which ends the program.
//
//   auto f = std::make_unique<FrmMvRec>();
//   f->Form_Load();
//   f->show();

#include "reception/formulario/estado_recepcion.h"

#include <functional>
#include <map>
#include <memory>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <vector>

class GrillaFlexVista;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QTabWidget;
class QTextDocument;
class QTextEdit;
class QVBoxLayout;
class QToolBar;
class UtilJix;

namespace Recepcion {
// The rich text of an observation box: its RTF source (or a plain text) into the box's document. A
// hook the program installs with the notes reader of the task dialog ("Recepcion::cargaNotas");
// without it the plain text of the source is shown.
using CargaNotas = std::function<void(QTextDocument &documento, const QString &fuente)>;
void fijarCargaNotas(CargaNotas carga);
// Loads a source into a document through the hook (or its plain text without it).
void cargaNotas(QTextDocument &documento, const QString &fuente);
// The RTF source of an observation box's document: the writer of the task dialog's notes, installed
// by the program ("Recepcion::fuenteNotas"); without it the document's plain text.
using FuenteNotas = std::function<QString(const QTextDocument &documento)>;
void fijarFuenteNotas(FuenteNotas fuente);
QString fuenteNotas(const QTextDocument &documento);

// The windows of subsystems above the reception, made by form name with the form as parent:
// FrmDatosAdicTareas (the task data dialog), FrmMuestraUltimosPrecios (the last prices of an
// article), FrmArtRelacionadosVenta (the articles sold with one), FrmConsArticulos (the article
// picker). A window receives its public members as properties and is read back from them.
using Fabrica = std::function<QWidget *(QWidget *padre)>;
using Fabricas = std::map<QString, Fabrica>;
// What fills each new form's factories (hook "Recepcion::formularios"); the program installs the
// windows of its subsystems.
//   Recepcion::fijarPreparaFormularios([](Recepcion::Fabricas &f) {
//       f[QStringLiteral("FrmMuestraUltimosPrecios")] = [](QWidget *p) { return new
//       FrmMuestraUltimosPrecios(p); };
//   });
using PreparaFormularios = std::function<void(Fabricas &fabricas)>;
void fijarPreparaFormularios(PreparaFormularios prepara);
// Lays out the article picker's grids once it is shown on the loading draft (the picker's
// StuffBorrador.InicializaGridsArticulos), installed by the program (hook
// "Recepcion::inicializaGridsArticulos"); without it the picker keeps the grids it has.
using InicializaGridsArticulos = std::function<void(QWidget *picker)>;
void fijarInicializaGridsArticulos(InicializaGridsArticulos inicializa);
} // namespace Recepcion

class FrmMvRec : public QWidget, public Recepcion::VentanaRecepcion {
    Q_OBJECT
public:
    explicit FrmMvRec(QWidget *parent = nullptr);
    ~FrmMvRec() override;

    Recepcion::EstadoRecepcion &estado() { return *m_estado; }

    // ---- Controls ------------------------------------------------------------------------------
    UtilJix *UtilJix1 = nullptr;
    std::vector<QLineEdit *> txtfields; // by index; DataField as a property
    QTextEdit *Txtfields2[2] = {};      // 0 OBS_ENC, 1 OBS_PP
    QTabWidget *SSTab1 = nullptr;
    GrillaFlexVista *MSFlexGrid[3] = {};
    QLineEdit *txtEdit[3] = {}; // the cell editors over the grids
    QListWidget *List3 = nullptr;
    QLabel *LblNeto[6] = {};
    QLabel *lblEncabezadoTAB[6] = {};
    QLabel *lblMatricula = nullptr, *lblModelo = nullptr, *lblSerie = nullptr, *lblLista = nullptr;
    QLabel *lblClase = nullptr, *lblVendedor = nullptr, *lblContacto = nullptr;
    QLabel *lblEquipo = nullptr;        // the description of the equipment beside its box
    QLabel *LblClasificacion = nullptr; // painted in the colour of the customer's classification
    QLabel *lblDesc[4] = {};
    QGroupBox *FrmEnc[3] = {};
    QCheckBox *ChkServiciosExentos = nullptr, *ChkInsumosExentos = nullptr, *ChkOtrosExentos = nullptr;
    QCheckBox *ChkStockDeposito = nullptr, *ChkUltimosDiez = nullptr, *ChkComplementario = nullptr;
    QCheckBox *chkCargaRapida = nullptr;
    QComboBox *CmbMoneda = nullptr, *CmbEstado = nullptr;
    QPushButton *CmdLista = nullptr; // the price-list viewer ".."
    QSpinBox *UpDown1 = nullptr;
    QToolBar *TbarIMP = nullptr;
    QAction *TbarIMPImprimir = nullptr;
    QStatusBar *StatB = nullptr;
    QMenuBar *menu = nullptr;
    QAction *MnuGrabar = nullptr, *MnuSalir = nullptr;
    QAction *MnuUltimoPrecios = nullptr, *MnuRelacionadosVenta = nullptr;
    QAction *MnuBorrador = nullptr, *MnuDesdeOT = nullptr, *mnuDesdeREC = nullptr;
    QPushButton *CmdVerOT = nullptr, *CmdVerPR = nullptr, *cmdVerREC = nullptr;
    // The attached files: their toolbar (add, remove, open), their list and the model quote's button.
    QToolBar *TbarDoc = nullptr;
    QListWidget *ListView1 = nullptr;
    // The file list's images, rebuilt with it: 0 and 1 the program icons "Presupuestos" and
    // "Zeruvivara", then each listed file's icon in listing order.
    QList<QIcon> ilSmall;
    QPushButton *CmdSeleccionar = nullptr;
    // The header observations' formatting toolbar (by key: "Bold", "Align Left"...).
    QToolBar *tbToolBar = nullptr;
    void tbToolBar_ButtonClick(const QString &clave);
    // "Insertar Articulos utilizando el Borrador de Carga": the article picker opened modeless on the
    // form's price list, class and sale condition; its loading draft comes back through
    // ObtieneBorrador (the program's hand-over).
    void MnuBorrador_Click();
    void ObtieneBorrador(const GrillaFlex &borrador);

    // The box of a DataField (case ignored); null when none.
    QLineEdit *caja(const QString &dataField) const;

    // The windows of other subsystems by form name, filled by the program when the form is made.
    Recepcion::Fabricas formularios;
    // A new window of that form name; without its factory the operator is told "Opcion no
    // Implementada!" and null comes back.
    QWidget *crearFormulario(const QString &nombre);

    // "Ultimos 10 Precios del Articulo": the last prices of the current supplies line's article for
    // the customer; a price chosen (not 0) goes into the line's price cell (column 17).
    void MnuUltimoPrecios_Click();
    // "Articulos Relacionados por Venta": the articles sold with the current line's, shown beside.
    void MnuRelacionadosVenta_Click();

    // The load: the state's, then the status combo's list and the window brought in line.
    void Form_Load();
    // Brings the widgets in line with the state.
    void mostrar();
    // A key as the key preview receives it (VB key code and shift mask); true when it was consumed.
    bool vistaPrevia(int KeyCode, int Shift);

    // Recepcion::VentanaRecepcion
    void MuestraPlanilla(const ADODB::Sentencia &consulta, const QString &titulo) override;
    QString ElegirFecha(const QString &actual) override;
    // The task data dialog of the program's factory "FrmDatosAdicTareas": the values as its
    // properties, its Form_Load when it has one, shown modally, the properties read back.
    void DatosAdicionalesTarea(DatosAdicTarea &datos) override;
    bool TieneIcono(const QString &ruta) override;
    void MenuExes(const QString &programa, const QString &parametro) override;
    void Descargar() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void crearControles();
    void crearArchivos(QVBoxLayout *v);
    void crearBarraNotas(QVBoxLayout *v);
    QString claveRecepcion() const;
    void tomarEdiciones();
    void cargarNotas(QTextEdit *caja, const QString &fuente);
    // The keys of a grid and of its editor, as the line area takes them; true when consumed.
    bool teclaEnGrilla(int i, int codigo, const QString &texto);
    bool teclaEnEditor(int i, int codigo, const QString &texto);
    // A header box's entry ended with an exit key; true when the key stays with the box (refused).
    bool teclaEnCaja(int indice, int codigo);
    void mostrarLineas();
    // The focus colours of a header box or cell editor that gets (or loses) the focus.
    static void coloresDeFoco(QLineEdit *caja, bool conFoco);

    std::unique_ptr<Recepcion::EstadoRecepcion> m_estado;
    bool m_mostrando = false;
    bool m_descargado = false;
    const QEvent *m_teclaVista = nullptr;
    QPointer<QWidget> m_receptorTecla;
    std::vector<bool> m_validarAlSalir; // CausesValidation of each header box
    bool m_validandoCaja = false;
};
