// The pending-differences form: its fields, load and set-up, keys and focus, and the command bar.
#include "accounting/formulario/frmasientondproncpe.h"

#include "controls/barrautiljix.h"
#include "db/db_dll.h"
#include "document/numeracion/ast.h"
#include "platform/teclas_vb.h"
#include "platform/tozijix2.h"
#include "platform/tozijix2_campos.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/formato.h"

namespace Contabilidad {

namespace {

// The design: element, data field, tag, maximum length, tab index, background ("" default window,
// "B" white, "M" the menu colour and disabled, "d" disabled white).
struct Diseno {
    const char *dataField;
    const char *tag;
    // Zero means no limit, as txtfields_KeyPress tests the length only when it is above zero.
    int largo;
    int tab;
    char fondo;
};
constexpr Diseno DisenoCampos[FrmAsientoNDPRoNCPE::Campos] = {
    {"LETRA", "", 1, 2, 0},
    {"NUMERO", "", 8, 1, 0},
    {"SUCURSAL", "", 4, 0, 0},
    {"12H", "", 0, 39, 0},
    {"FECHA", "FECHA", 10, 3, 0},
    {"CONCEPTO", "", 100, 4, 0},
    {"1", "MA_CUENTAS", 15, 5, 0},
    {"2", "MA_CUENTAS", 15, 8, 0},
    {"3", "MA_CUENTAS1", 15, 11, 0},
    {"4", "MA_CUENTAS1", 15, 14, 0},
    {"2D", "", 0, 9, 'B'},
    {"1H", "", 0, 7, 'M'},
    {"3H", "", 0, 13, 0},
    {"4H", "", 0, 16, 0},
    {"5H", "", 0, 19, 0},
    {"6H", "", 0, 22, 0},
    {"7H", "", 0, 25, 0},
    {"3D", "", 0, 12, 'B'},
    {"4D", "", 0, 15, 'B'},
    {"5D", "", 0, 18, 'B'},
    {"6D", "", 0, 21, 'B'},
    {"7D", "", 0, 28, 'B'},
    {"5", "MA_CUENTAS1", 15, 17, 0},
    {"6", "MA_CUENTAS1", 15, 20, 0},
    {"7", "MA_CUENTAS1", 15, 34, 0},
    {"8", "MA_CUENTAS1", 15, 40, 0},
    {"9", "MA_CUENTAS1", 15, 43, 0},
    {"10", "MA_CUENTAS1", 15, 45, 0},
    {"8D", "", 0, 32, 'B'},
    {"8H", "", 0, 27, 0},
    {"11", "MA_CUENTAS1", 15, 47, 0},
    {"9D", "", 0, 37, 'B'},
    {"9H", "", 0, 30, 0},
    {"12", "MA_CUENTAS1", 15, 48, 0},
    {"10D", "", 0, 41, 'B'},
    {"10H", "", 0, 33, 0},
    {"1D", "", 0, 6, 'd'},
    {"11D", "", 0, 44, 'B'},
    {"11H", "", 0, 36, 0},
    {"2H", "", 0, 10, 'B'},
    {"12D", "", 0, 46, 'B'},
    {"Motivo", "V_TA_MOTIVOCPRA", 4, 68, 0},
};

// Looks at the last letter alone. That is enough while no other data field in the table ends in D
// or H; a new one that did would be treated as an amount.
bool esImporte(const QString &dataField)
{
    return dataField.endsWith(u'D', Qt::CaseInsensitive) || dataField.endsWith(u'H', Qt::CaseInsensitive);
}

} // namespace

FrmAsientoNDPRoNCPE::FrmAsientoNDPRoNCPE(BarraUtilJix &barra, VentanaNCPE &ventana)
    : UtilJix1(barra), m_ventana(ventana)
{
    // Has to run before anything that looks fields up by name, since Indice searches the DataField
    // values assigned here.
    camposDeDiseno();
    lblFields.fill(QStringLiteral("..."));
    // Each text starts with its own number, and that number equals its position. EstadoNuevo
    // depends on the first and CargarParaModificar on the second, so new states belong at the end.
    dpdEstadoNuevo = {
        QStringLiteral("0 - Pendiente de revision "),
        QStringLiteral("1 - En espera de Nota de Credito del Proveedor"),
        QStringLiteral("2 - Generar Nota de Debito al Proveedor"),
        QStringLiteral("3 - Liberar el pago total - En espera de Nota de Credito del Proveedor"),
        QStringLiteral("4 - Regularizado. ")};
    // The items shown: Nuevo, Borrar, Reporte, Consultar, Cancelar, Grabar, Cerrar.
    for (const char *k : {"NUEVO", "BORRAR", "REPORTE", "CONSULTAR", "CANCELAR", "GRABAR", "CERRAR"})
        UtilJix1.SetItemVisible(QString::fromLatin1(k), true);
    UtilJix1.SetItemVisible(QStringLiteral("PLANILLA"), false);
}

FrmAsientoNDPRoNCPE::~FrmAsientoNDPRoNCPE() = default;

void FrmAsientoNDPRoNCPE::camposDeDiseno()
{
    for (int i = 0; i < Campos; ++i) {
        const Diseno &d = DisenoCampos[i];
        CampoNCPE &c = txtfields[std::size_t(i)];
        c.DataField = QString::fromLatin1(d.dataField);
        c.Tag = QString::fromLatin1(d.tag);
        c.MaxLength = d.largo;
        c.TabIndex = d.tab;
        c.AlineadoDerecha = esImporte(c.DataField) && c.DataField != u"Motivo";
        // 'M' and 'd' both start locked. They differ in colour: 'M' gets the menu colour, while
        // 'd' falls into the white case with 'B'.
        c.Enabled = d.fondo != 'M' && d.fondo != 'd';
        c.BackColor = d.fondo == 'M' ? ColorMenu : (d.fondo ? ColorBlanco : ColorVentana);
    }
}

// Finds the position of a field by name, ignoring case, or gives -1. PonerTexto and CampoValida
// accept that -1, but code that indexes txtfields directly needs a name that is in the table.
int FrmAsientoNDPRoNCPE::Indice(const QString &DataField) const
{
    for (int i = 0; i < Campos; ++i)
        if (txtfields[std::size_t(i)].DataField.compare(DataField, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Returns the stored text itself, so an assignment through it would bypass txtfields_Change;
// PonerTexto is the way to write. An unknown name raises an error instead of giving an empty text.
QString &FrmAsientoNDPRoNCPE::Texto(const QString &DataField)
{
    const int i = Indice(DataField);
    if (i < 0)
        throw ErrorVB(ErroresVB::SubscriptOutOfRange,
                      QStringLiteral("El campo ") + DataField + QStringLiteral(" no existe"));
    return txtfields[std::size_t(i)].Text;
}

Moneda FrmAsientoNDPRoNCPE::importe(const QString &texto) const
{
    return ToziJix2::TextoAImporte(texto);
}

QString FrmAsientoNDPRoNCPE::dinero(const Moneda &m) const
{
    return ModGlobal::FmtMoneda(Valor(m), -1, false, 0);
}

// Reads the number at the start of the chosen item: "3 - Liberar..." gives "3 ", trimmed to 3. No
// selection, or one out of range, counts as 0.
int FrmAsientoNDPRoNCPE::EstadoNuevo() const
{
    if (dpdEstadoNuevoListIndex < 0 || dpdEstadoNuevoListIndex >= dpdEstadoNuevo.size())
        return 0;
    return int(ToziJix2::TextoAEntero(dpdEstadoNuevo[dpdEstadoNuevoListIndex].left(2).trimmed()));
}

// ---- Load and set-up ---------------------------------------------------------------------------------

ModGlobal::Manejador FrmAsientoNDPRoNCPE::manejadorDatos()
{
    return [](const ErrorVB &e, const std::optional<QString> &rutina) -> int {
        return gDB_Dll().TratamientoErrores(e, std::nullopt, rutina);
    };
}

void FrmAsientoNDPRoNCPE::Form_Load()
{
    // Marked at the start, so GenerarNDPRoNCPE and CargarParaModificar, which load on demand,
    // don't load the form a second time.
    mCargado = true;
    ModGlobal::Trampa t(QString(), manejadorDatos());
    Documento::PasosCampo paso(t);
    paso([&] { BusquedaCodigo1.Visible = false; });
    paso([&] { Inicializa(); });
    // Comes after Inicializa so that the bar ends in this state whatever the steps before it did
    // to the buttons.
    paso([&] {
        UtilJix1.NuevoEnabled(false);
        UtilJix1.BorrarEnabled(false);
        UtilJix1.PlanillaEnabled(false);
        UtilJix1.CancelarEnabled(false);
        UtilJix1.GrabarEnabled(false);
    });
}

// Clears the form and puts in the configured accounts for the side in mDebeHaber, which must be
// set beforehand. It runs on load and again on CANCELAR, so anything typed is lost.
void FrmAsientoNDPRoNCPE::Inicializa()
{
    ModGlobal::Trampa t(QStringLiteral("Inicializa"), manejadorDatos());
    Documento::PasosCampo paso(t);
    paso([&] {
        for (int i = 0; i < Campos; ++i)
            PonerTexto(i, QString());
    });
    paso([&] { DetalleOn(false); });
    paso([&] {
        QString tc = QStringLiteral("NCPE"), suc, nro, letra;
        bool modifica = false;
        ast::Obtener_Nro_Comprobante(tc, suc, nro, letra, modifica, true, QString(),
                                     ModGlobal::gUnidadNegocio, false);
    });
    paso([&] {
        if (mDebeHaber.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0) {
            PonerTexto(Indice(QStringLiteral("2")), ModGlobal::Cfg(QStringLiteral("CuentaDifMercaderia")));
            for (int n = 3; n <= Lineas; ++n)
                PonerTexto(Indice(QString::number(n)),
                           ModGlobal::Cfg(QStringLiteral("NCPE_") + QString::number(n)));
            return;
        }
        for (int n = 1; n <= Lineas; ++n) {
            const QString linea = QString::number(n);
            PonerTexto(Indice(linea), ModGlobal::Cfg(QStringLiteral("NCPE_H") + linea));
            CampoNCPE &cuenta = txtfields[std::size_t(Indice(linea))];
            CampoNCPE &debe = txtfields[std::size_t(Indice(linea + u'D'))];
            CampoNCPE &haber = txtfields[std::size_t(Indice(linea + u'H'))];
            debe.Enabled = haber.Enabled = true;
            cuenta.TabIndex = 3 * n + 2;
            debe.TabIndex = 3 * n + 3;
            haber.TabIndex = 3 * n + 4;
            debe.BackColor = n == 1 ? ColorMenu : ColorBlanco;
            haber.BackColor = ColorBlanco;
        }
    });
    // PonerTexto only stores the codes. Validating each account fills its description, and gives
    // "..." for lines without one.
    paso([&] {
        for (int n = 1; n <= Lineas; ++n)
            CampoValida(Indice(QString::number(n)));
    });
}

// Called by Inicializa and at the end of CampoValida's LETRA check, so the date is locked after
// either.
void FrmAsientoNDPRoNCPE::DetalleOn(bool)
{
    UtilJix1.NuevoEnabled(false);
    UtilJix1.BorrarEnabled(false);
    UtilJix1.GrabarEnabled(false);
    UtilJix1.CancelarEnabled(false);
    UtilJix1.ReporteEnabled(false);
    UtilJix1.CerrarEnabled(true);
    txtfields[std::size_t(Indice(QStringLiteral("FECHA")))].Enabled = false;
}

bool FrmAsientoNDPRoNCPE::DatosValidos()
{
    mHayError = false;
    // Fields are checked in table order, which starts at LETRA and isn't the focus order.
    for (int i = 0; i < Campos; ++i) {
        CampoValida(i);
        // The loop must stop here: the next CampoValida call would clear mHayError, and the
        // rejection would be lost.
        if (mHayError)
            break;
    }
    return !mHayError;
}

// ---- Text, keys and focus ----------------------------------------------------------------------------

void FrmAsientoNDPRoNCPE::PonerTexto(int Index, const QString &texto)
{
    if (Index < 0 || Index >= Campos)
        return;
    CampoNCPE &c = txtfields[std::size_t(Index)];
    if (c.Text == texto)
        return;
    c.Text = texto;
    txtfields_Change(Index);
}

// Simulates typing one character at a time, so the filter sees the text grow: "AB" typed into an
// empty LETRA, whose limit is 1, leaves "A".
void FrmAsientoNDPRoNCPE::Teclear(int Index, const QString &caracteres)
{
    for (const QChar ch : caracteres) {
        std::int16_t tecla = std::int16_t(ch.unicode());
        txtfields_KeyPress(Index, tecla);
        // The filter cancels a key by setting it to zero. The cast through char16_t restores codes
        // above 32767, which are negative as a 16-bit signed number.
        if (tecla != 0)
            PonerTexto(Index, txtfields[std::size_t(Index)].Text + QChar(char16_t(tecla)));
    }
}

// KeyDown may already have moved the focus to another field, but the other two handlers still
// receive the field where the key was struck.
void FrmAsientoNDPRoNCPE::Enter(int Index)
{
    txtfields_KeyDown(Index, 13, 0);
    std::int16_t tecla = 13;
    txtfields_KeyPress(Index, tecla);
    txtfields_KeyUp(Index, 13, 0);
}

void FrmAsientoNDPRoNCPE::Enfocar(int Index)
{
    // The field being left is told first, because GotFocus overwrites mIndiceActual. Focusing the
    // current field again raises no LostFocus.
    if (mIndiceActual >= 0 && mIndiceActual != Index)
        txtfields_LostFocus(mIndiceActual);
    txtfields_GotFocus(Index);
    m_ventana.Foco(Index);
}

void FrmAsientoNDPRoNCPE::siguienteCampo(int Index)
{
    if (mCargando)
        return;
    // The next enabled field in the focus order (the motive's frame is never shown), from the first
    // one again after the last.
    const int actual = txtfields[std::size_t(Index)].TabIndex;
    int siguiente = -1, primero = -1;
    for (int i = 0; i < Campos; ++i) {
        const CampoNCPE &c = txtfields[std::size_t(i)];
        if (!c.Enabled || i == Indice(QStringLiteral("Motivo")))
            continue;
        if (c.TabIndex > actual && (siguiente < 0 || c.TabIndex < txtfields[std::size_t(siguiente)].TabIndex))
            siguiente = i;
        if (primero < 0 || c.TabIndex < txtfields[std::size_t(primero)].TabIndex)
            primero = i;
    }
    if (siguiente < 0)
        siguiente = primero;
    // With no field enabled, both candidates stay at -1 and the focus doesn't move.
    if (siguiente >= 0)
        Enfocar(siguiente);
}

void FrmAsientoNDPRoNCPE::txtfields_GotFocus(int Index)
{
    // CmdConsultar, the code search and F5 act on this index, so it must follow the focus.
    mIndiceActual = Index;
    txtfields[std::size_t(Index)].BackColor = ColorCian;
}

void FrmAsientoNDPRoNCPE::txtfields_KeyDown(int Index, std::int16_t KeyCode, std::int16_t)
{
    // Every failing step is passed over.
    ModGlobal::TrampaErrores t =
        ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("txtfields_KeyDown"));
    // Keeps the text from before validation, since CampoValida may rewrite the field.
    t.paso([&] { BusquedaCodigo1.CodigoAnt = txtfields[std::size_t(Index)].Text; });
    if (!ToziJix2::TeclaSalidaCampo(KeyCode))
        return;
    t.paso([&] { CampoValida(Index); });
    // A rejected field keeps the focus. CampoValida clears the flag on entry, so an earlier
    // rejection doesn't hold the operator here.
    if (mHayError)
        return;
    t.paso([&] { siguienteCampo(Index); });
}

void FrmAsientoNDPRoNCPE::txtfields_KeyPress(int Index, std::int16_t &KeyAscii)
{
    const CampoNCPE &c = txtfields[std::size_t(Index)];
    // The key filter of text fields: a printable character past the field's length is cancelled.
    if (KeyAscii >= 32 && c.MaxLength > 0 && c.Text.size() >= c.MaxLength)
        KeyAscii = 0;
    if (esImporte(c.DataField) && Indice(c.DataField) != Indice(QStringLiteral("Motivo"))) {
        const QString linea = c.DataField.left(c.DataField.size() - 1);
        const bool debe = c.DataField.endsWith(u'D', Qt::CaseInsensitive);
        const int cuenta = Indice(linea);
        const int otro = Indice(linea + (debe ? u'H' : u'D'));
        // An amount can be typed only once its line has an account and the opposite side is empty.
        // For 3D, field "3" must hold text and 3H must not, so typing can't fill both sides of a
        // line.
        if (cuenta >= 0 && txtfields[std::size_t(cuenta)].Text.trimmed().isEmpty())
            KeyAscii = 0;
        if (otro >= 0 && !txtfields[std::size_t(otro)].Text.trimmed().isEmpty())
            KeyAscii = 0;
    }
    // Enter has already been handled in KeyDown. Cancelling it here also stops Teclear from
    // appending it to the text as a character.
    if (KeyAscii == TeclasVB::TeclaEnter)
        KeyAscii = 0;
}

void FrmAsientoNDPRoNCPE::txtfields_KeyUp(int Index, std::int16_t KeyCode, std::int16_t)
{
    // The search box gets the connection and the current text before the window is called, so that
    // the search starts from what the field holds now.
    BusquedaCodigo1.gConnString = gDB_Dll().gConnString;
    BusquedaCodigo1.Buscar = txtfields[std::size_t(Index)].Text;
    m_ventana.MuestraBusquedaCodigo(Index, KeyCode);
}

void FrmAsientoNDPRoNCPE::Form_KeyDown(std::int16_t &KeyCode, std::int16_t)
{
    // While the code search is closed, every key goes to the command bar. While it is open, the
    // bar receives F5 alone, so other shortcuts don't fire as the operator types a code.
    if (!BusquedaCodigo1.Visible) {
        UtilJix1.KeyAnalisis(KeyCode);
        return;
    }
    if (KeyCode != TeclasVB::TeclaF5)
        return;
    // The text typed in the search box is copied into the field first, so that the command started
    // by F5 works with it.
    if (mIndiceActual >= 0)
        PonerTexto(mIndiceActual, BusquedaCodigo1.TextoIngresado);
    UtilJix1.KeyAnalisis(KeyCode);
}

void FrmAsientoNDPRoNCPE::BusquedaCodigo1_CodigoElegido(const QString &Codigo)
{
    // The search is hidden before the code is confirmed, and the Enter that follows validates the
    // code and moves on. Without a current field the choice is dropped.
    BusquedaCodigo1.Visible = false;
    if (mIndiceActual < 0)
        return;
    PonerTexto(mIndiceActual, Codigo);
    txtfields_KeyDown(mIndiceActual, 13, 0);
}

// ---- The command bar ---------------------------------------------------------------------------------

void FrmAsientoNDPRoNCPE::UtilJix1_click(QString &BTag)
{
    // Error 5 (a focus that cannot go to a disabled field) passes silently.
    ModGlobal::Trampa t(QStringLiteral("UtilJix1_click"),
                        [](const ErrorVB &e, const std::optional<QString> &r) {
                            if (e.Number == ErroresVB::InvalidProcedureCall)
                                return int(vbIgnore);
                            return int(gDB_Dll().TratamientoErrores(e, std::nullopt, r));
                        });
    const QString clave = BTag.toUpper();
    if (clave == u"GRABAR") {
        bool validos = false;
        t.paso([&] {
            // Tells CampoValida that this is a save, so passing through SUCURSAL doesn't ask for
            // another number.
            mGrabando = true;
            validos = DatosValidos();
            mGrabando = false;
        });
        // Repeated outside the step because an error in DatosValidos skips the reset inside it. In
        // that case `validos` is still false, and nothing is saved.
        mGrabando = false;
        if (!validos)
            return;
        t.paso([&] {
            // A GrabarNota set from outside takes the place of ActualizarDatos. It receives
            // mHayError, which is false at this point because validation has just passed.
            if (GrabarNota)
                GrabarNota(*this, mHayError);
            else
                ActualizarDatos();
        });
        // The window is hidden only after a save without errors; otherwise it stays open with the
        // operator's data.
        if (t.abandonada() || mHayError)
            return;
        t.paso([&] { m_ventana.Ocultar(); });
    } else if (clave == u"CONSULTAR") {
        t.paso([&] { CmdConsultar(); });
    } else if (clave == u"CERRAR") {
        t.paso([&] {
            SqlTemp.clear();
            m_ventana.Ocultar();
        });
    } else if (clave == u"CANCELAR") {
        t.paso([&] { Inicializa(); });
        t.paso([&] { Enfocar(0); });
    }
}

} // namespace Contabilidad
