#pragma once
// BusquedaCodigo: the code search box a form lays over a code field while the operator types. It
// lists up to 100 rows of the table the field's tag names, returns the chosen code through
// CodigoElegido, offers the quick add of a new row for a few tables, and shows a month calendar for
// a date field. The rules and the database work live in BusquedaCodigoDatos (controls library);
// Rt_BusquedaCodigo::MuestraBusquedaCodigo places the box.
//
// Sizes and positions given to it are in twips (15 per pixel).

#include "controls/busqueda_datos.h"
#include "platform/errorvb.h"

#include <cstdint>
#include <optional>
#include <QWidget>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTimer;
class QToolButton;

class BusquedaCodigo : public QWidget {
    Q_OBJECT
public:
    explicit BusquedaCodigo(QWidget *parent = nullptr, DB_Dll *db = nullptr);
    ~BusquedaCodigo() override;

    // ---- Constituent controls ---------------------------------------------------------------------
    QLineEdit *TxtBusqueda = nullptr; // its "Tag" property holds the table name last given
    QListWidget *LstBusqueda = nullptr;
    QToolButton *IMGOK = nullptr;
    QToolButton *imgMas = nullptr;
    QToolButton *ImgX = nullptr;
    QFrame *Calendar = nullptr;
    QComboBox *CmbMes = nullptr;
    QComboBox *CmbAnio = nullptr;      // CmbAño
    std::vector<QToolButton *> OptDia; // 42 day buttons, Sunday first
    std::vector<QLabel *> LblDesc;     // 7 weekday captions

private:
    BusquedaCodigoDatos m_datos;

public:
    // ---- Public variables ----------------------------------------------------------------------
    QString Buscar;             // the text to search next; emptied by every search
    QString TextoIngresado;     // the text of the box as of the last search
    QString Codigo;             // the code chosen, set just before CodigoElegido
    QString CodigoNoConfirmado; // the last text typed
    QString CodigoAnt;          // the host field's text before the search
    QString &idLista = m_datos.idLista;
    QString &Cuenta = m_datos.Cuenta;
    QString &Usuario = m_datos.Usuario;
    bool &DeshabilitarBCArticulos = m_datos.DeshabilitarBCArticulos;
    bool &DeshabilitarBCTodos = m_datos.DeshabilitarBCTodos;
    int SelStartInicial = 0; // the host field's caret when the box was placed

    QString Tabla() const { return m_datos.Tabla(); }
    BusquedaCodigoDatos &datos() { return m_datos; }

    // ---- Methods -------------------------------------------------------------------------------
    bool AltaDisponible();
    bool BusquedaDisponible(QString &TB);
    void AbrirConexion();
    void Busqueda();
    void ObtieneCodigo(bool DesdeTxt);
    // True while CodigoElegido is raised for the box closed without a choice (Esc or ImgX, Codigo
    // empty), so a host tells it from an emptied text the operator confirmed with Enter.
    bool CerradaSinElegir() const { return m_cerradaSinElegir; }
    // The box's error dialog: "Ha ocurrido el Siguiente Error (n) ..."; the button pressed. Nothing
    // for error number 0.
    std::int16_t TratamientoErrores(const ErrorVB &CodErr, std::optional<int> Botones = std::nullopt,
                                    const std::optional<QString> &Rutina = std::nullopt);
    static QString FmtLeerCodigo(const QString &Codigo, int Largo = 0);
    // The date key filter of a box tagged "FECHA": the text stays ten characters with "/" at the
    // third and sixth; the key is consumed (KeyAscii 0). Other boxes: nothing.
    void ClsDatosOk(QLineEdit *Textos, int &KeyAscii);
    static QString sp_Cfg(const QString &Campo, QString &ValorAux);
    // The quick add (the picture imgMas).
    void AltaDirecta();
    // Enter typed in the text box.
    void EnterEnTexto();
    // The code the box's entry stands for: the highlighted line's when the text box shows that
    // line (the operator went down to it and typed nothing since), otherwise the text typed.
    QString CodigoDelTexto();
    // The search asked by the last text (Busqueda), run now if it has not run yet; a search runs by
    // itself once the keys already typed have been taken, and a text typed past is never searched.
    void completarBusqueda();
    bool busquedaPendiente() const;

    // ---- Calendar ------------------------------------------------------------------------------
    void CargarCalendario();
    // The first day button whose caption is the text; 0 when none.
    int IndCaption(const QString &Caption) const;
    void CargarMesAnio(); // CargarMesAño
    void ArmarAlmanaque(int mes, const QString &anio);
    void Seleccionar(int DIA, bool Asignar);
    bool enModoFecha() const;
    // The day button's click and double click.
    void ClickDia(int indice);
    void DobleClickDia(int indice);

    // ---- Geometry in twips ---------------------------------------------------------------------
    void Move(int leftTw, int topTw);
    int LeftTw() const;
    int TopTw() const;
    int WidthTw() const;
    int HeightTw() const;
    void setWidthTw(int twips);
    void setHeightTw(int twips);

signals:
    void CodigoElegido();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    // The highlighted line when the text box shows its description; null otherwise.
    const QListWidgetItem *lineaMostrada() const;
    void alCambiarTexto();
    // The search due is not run.
    void descartarBusqueda();
    // Esc or ImgX: the text emptied and CodigoElegido raised with no code.
    void cerrarSinElegir();
    void alElegirLinea();
    void alCambiarMesAnio();
    void disposicion();
    void estiloDia(int i, int color);

    bool m_omitirBusqueda = false;
    bool m_busquedaPendiente = false;
    QString m_textoPendiente;
    QTimer *m_relojBusqueda = nullptr;
    bool m_clickDiaHabilitado = true;
    bool m_cargandoCalendario = false;
    bool m_enDisposicion = false;
    bool m_cerradaSinElegir = false;
};
