// The header code fields of the reception form (the price list, the sale condition with its
// surcharge, the seller and the coded-table check) and its defaults and permissions: the warehouse
// default, the price classes the user may use and the number of a reception on the 9900 series.
// Every code reaches the database bound.
#include "reception/formulario/estado_recepcion.h"

#include "db/condicion.h"
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/servicios/equipos.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "reception/encabezado/campos_encabezado.h"
#include "startup/configuracion.h"
#include "stock/depositos_usuario.h"

namespace Recepcion {

namespace {

// Price list and seller codes are formatted to this width before they are looked up, and so is the
// sale condition. ValidaIdLista and CmdLista_Click must use the same width, so that the list
// accepted in the box is the one whose prices are shown.
constexpr int AnchoCodigoRecepcion = 4;

bool mismaTabla(const QString &tabla, const char *nombre)
{
    return tabla.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0;
}

// The user's TA_USUARIOS row (by the login's user name); null when there is none.
std::shared_ptr<ADODB::Recordset> filaDelUsuario()
{
    // The warehouse and the price classes come in one read because both CargarDeposito and
    // ValidaClasePRe start from this row.
    auto rs = gDB_Dll().gCnn().Execute(
        QStringLiteral("SELECT IDDEPOSITO, clasepusa FROM TA_USUARIOS WHERE NOMBRE = ?"),
        {Valor(ModGlobal::gUsuarioLogeado)});
    // An empty result becomes null, so callers test one pointer and may then read Fields without
    // checking Eof.
    if (!rs || rs->Eof())
        return nullptr;
    return rs;
}

// The description labels: the box they pair with (by DataField), the column of the description in
// the box's table (its Tag) and the key column.
struct DescripcionRecepcion {
    const char *dataField, *columna, *clave;
};
// The position of a row here is also the index into lblDesc that VerRelacion writes. Reordering
// the rows moves descriptions to other labels, and a new row needs a label at its index.
constexpr DescripcionRecepcion DescripcionesRecepcion[4] = {
    {"CONDICIONIVA", "Descripcion", "CODIGO"},
    {"IdLista", "Nombre", "IdLista"},
    {"IDCOND_CPRA_VTA", "Descripcion", "IDCOND_CPRA_VTA"},
    {"IDMOTIVOVTA", "Descripcion", "IDMOTIVOVTA"},
};

// The first row of a read; null when none.
std::shared_ptr<ADODB::Recordset> primeraFila(const QString &sql, const QList<Valor> &valores)
{
    auto rs = gDB_Dll().gCnn().Execute(sql, valores);
    if (!rs || rs->Eof())
        return nullptr;
    return rs;
}

} // namespace

// An empty price list is accepted: the existence check is skipped and the detail is still
// totalled. An unknown list returns before the totalling, so the detail keeps its amounts.
void EstadoRecepcion::ValidaIdLista(Validacion &v)
{
    if (!v.texto.isEmpty()) {
        const QString codigo = ToziJix2::CodigoFormateado(v.texto, AnchoCodigoRecepcion);
        if (!primeraFila(
                QStringLiteral("SELECT IDLISTA FROM V_MA_PRECIOS WHERE IDLISTA = ? AND TIPOLISTA = 'V'"),
                {Valor(codigo)})) {
            mError = true;
            v.mensaje = QStringLiteral("La Lista de precios informada no existe!!!");
            return;
        }
    }
    std::int16_t clase = v.clase;
    // The totalling receives the list as the text of its integer value, not in the four-wide form
    // bound in the query above: a value of 12 goes on as "12".
    const QString lista = QString::number(ToziJix2::TextoAEntero(v.texto));
    // The first argument is false during a whole-reception pass and true when the operator
    // validates this box alone.
    TotalizarDetalleArticulos(!mValidandoTodo, clase, lista);
}

// Relies on ValidaTablaCodificada to find the row and to set the error and its message; only the
// surcharge is handled here.
void EstadoRecepcion::ValidaCondicionVenta(Validacion &v)
{
    std::shared_ptr<ADODB::Recordset> fila;
    ValidaTablaCodificada(v, fila);
    // A whole-reception pass stops here, so it checks that the condition exists but leaves the
    // surcharge box and the prices as they are.
    if (mError || mValidandoTodo || !fila)
        return;
    const Valor recargo = fila->Fields(QStringLiteral("porcrecargo")).Value();
    const QString texto = recargo.textoNoNulo();
    QString &caja = Texto(QStringLiteral("PorcRecargo"));
    // The surcharges are compared as amounts, not as text, so two spellings of one amount cause
    // neither the notice nor a recalculation.
    if (ToziJix2::TextoAImporte(texto) != ToziJix2::TextoAImporte(caja)) {
        Dialogos::MsgBox(QStringLiteral("Atención, el sistema recalculará los precios"),
                         vbInformation + vbOKOnly, QStringLiteral("Atención"));
        // The box takes the new surcharge before the detail is totalled, so whatever the totalling
        // reads from it is already the new value.
        caja = texto;
        std::int16_t clase = 0;
        TotalizarDetalleArticulos(true, clase, QString());
    }
    // Also reached when the amounts are equal, so the box always ends with the text stored in the
    // table.
    caja = texto;
}

// An empty seller is accepted and leaves both the label and the warehouse as they were.
void EstadoRecepcion::ValidaVendedor(Validacion &v)
{
    if (v.texto.isEmpty())
        return;
    const QString codigo = ToziJix2::CodigoFormateado(v.texto, AnchoCodigoRecepcion);
    const auto vendedor =
        primeraFila(QStringLiteral("SELECT Nombre FROM V_TA_VENDEDORES WHERE LTRIM(RTRIM(IdVendedor)) = ?"),
                    {Valor(codigo.trimmed())});
    if (!vendedor) {
        lblVendedor = QStringLiteral("...");
        mError = true;
        v.mensaje = QStringLiteral("El vendedor informado no existe!!!");
        return;
    }
    lblVendedor = vendedor->Fields(0).Value().textoNoNulo().trimmed();
    // Must follow the acceptance of the seller, since the seller's own warehouse is the first one
    // CargarDeposito tries. It reads the code from the IdVendedor box, not from v.
    CargarDeposito();
}

// Leaves the row found in fila for the caller, or null together with mError and a message. The
// table comes from Tag, so that must name the validated box's table before the call.
void EstadoRecepcion::ValidaTablaCodificada(Validacion &v, std::shared_ptr<ADODB::Recordset> &fila)
{
    const QString tabla = Tag;
    // These three tables are keyed by CODIGO; for the others the key column has the same name as
    // the field being validated.
    const bool porCodigo = mismaTabla(tabla, "TA_ESTADOS") || mismaTabla(tabla, "TA_CONDIVA") ||
                           mismaTabla(tabla, "TA_TIPODOCUMENTO");
    const QString clave = porCodigo ? QStringLiteral("CODIGO") : v.campo;
    // There may be no box behind the validation; the tooltip steps are then skipped and only the
    // row and the error count.
    QString *ayuda = v.caja ? &v.caja->ToolTipText : nullptr;
    // The table and its key column are the form's own (the box's Tag and DataField), never typed;
    // the entered code is bound.
    const bool condicionVenta = mismaTabla(tabla, "V_TA_CPRA_VTA");
    // A sale condition must also be enabled for sales: HABILITADOPARA null, empty or containing V.
    // Its code is matched in the four-wide form, while other tables compare key and entered text
    // with their outer spaces removed.
    if (condicionVenta)
        fila = primeraFila(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE ") + clave +
                               QStringLiteral(" = ? AND (HABILITADOPARA IS NULL OR HABILITADOPARA = '' OR "
                                              "HABILITADOPARA LIKE '%V%')"),
                           {Valor(ToziJix2::CodigoFormateado(v.texto, AnchoCodigoRecepcion))});
    else
        fila = primeraFila(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE LTRIM(RTRIM(") +
                               clave + QStringLiteral(")) = ?"),
                           {Valor(v.texto.trimmed())});
    if (!fila) {
        if (ayuda)
            ayuda->clear();
        mError = true;
        v.mensaje = condicionVenta ? QStringLiteral("El campo Seleccionado para la Tabla ") + Tag +
                                         QStringLiteral(" no existe")
                                   : QStringLiteral("El campo Seleccionado no existe");
        return;
    }
    // Tables other than vt_clientes need a Descripcion column when there is a box, because its
    // text becomes the tooltip.
    if (ayuda && !mismaTabla(tabla, "vt_clientes"))
        *ayuda = fila->Fields(QStringLiteral("Descripcion")).Value().textoNoNulo();
}

// Refreshes the description labels from the boxes as they stand. The loop does not stop at a
// missing code, so one call can show several messages.
void EstadoRecepcion::VerRelacion()
{
    for (std::size_t i = 0; i < std::size(DescripcionesRecepcion); ++i) {
        const DescripcionRecepcion &d = DescripcionesRecepcion[i];
        for (const CampoRecepcion &caja : txtfields) {
            const QString tabla = caja.Tag.trimmed();
            if (caja.DataField.trimmed().isEmpty() || tabla.isEmpty() ||
                tabla.compare(QLatin1String("FECHA"), Qt::CaseInsensitive) == 0 ||
                caja.DataField.trimmed().compare(QLatin1String(d.dataField), Qt::CaseInsensitive) != 0)
                continue;
            // An empty box is no error: its label shows dots and no look-up is made.
            if (caja.Text.trimmed().isEmpty()) {
                lblDesc[i] = QStringLiteral("...");
                continue;
            }
            // The table is the box's own Tag; the code is quoted by the data layer.
            const QString descripcion =
                gDB_Dll()
                    .DatosTabla(tabla, caja.Text.trimmed(), QLatin1String(d.columna), QLatin1String(d.clave),
                                Valor(8), QString(), true, false)
                    .texto();
            lblDesc[i] = Textos::tipoTitulo(descripcion);
            // The look-up returns only text, so a code whose description is empty is reported just
            // like one that does not exist.
            if (descripcion.isEmpty()) {
                mError = true;
                Dialogos::MsgBox(QStringLiteral("Codigo Inexistente, Tabla ") + caja.Tag, vbInformation,
                                 QStringLiteral("Aviso al operador..."));
                // The box being validated keeps the focus with its whole text selected.
                if (mIndiceSeleccion >= 0 && std::size_t(mIndiceSeleccion) < txtfields.size()) {
                    // This is the box at mIndiceSeleccion, which need not be the one whose code
                    // was missing.
                    CampoRecepcion &validada = txtfields[std::size_t(mIndiceSeleccion)];
                    validada.SelStart = 0;
                    validada.SelLength = int(validada.Text.size());
                }
            }
        }
    }
}

void EstadoRecepcion::ValidaEquipo(Validacion &v)
{
    // Cleared first, so an empty code, an unknown one and another customer's equipment all leave
    // no description behind.
    lblEquipo.clear();
    if (v.texto.isEmpty())
        return;
    const std::optional<Documento::Equipo> equipo = Documento::BuscaEquipo(v.texto);
    if (!equipo) {
        mError = true;
        v.mensaje = QStringLiteral("El código de equipo ingresado no existe!");
        return;
    }
    const QString cuenta = Texto(QStringLiteral("CUENTA")).trimmed();
    // Equipment with no account of its own is accepted for any customer; otherwise its account
    // must equal the CUENTA box, ignoring case.
    if (!equipo->cuenta.isEmpty() && equipo->cuenta.compare(cuenta, Qt::CaseInsensitive) != 0) {
        mError = true;
        v.mensaje = QStringLiteral("El equipo ") + equipo->codigo +
                    QStringLiteral(" pertenece a otro cliente (") + equipo->cuenta + u')';
        return;
    }
    lblEquipo = equipo->descripcion;
    // The equipment's own data stand for it on the reception; what it lacks stays as typed.
    const std::pair<const char *, const QString *> datos[] = {
        {"MATRICULA", &equipo->matricula}, {"MODELO", &equipo->modelo}, {"SERIE", &equipo->serie}};
    for (const auto &[caja, valor] : datos)
        if (!valor->isEmpty())
            Texto(QString::fromLatin1(caja)) = *valor;
}

// Unlike ValidaEquipo, this only refreshes the label: it raises no error and leaves registration,
// model and serial number as they are on the reception.
void EstadoRecepcion::MuestraEquipo()
{
    const std::optional<Documento::Equipo> equipo =
        Documento::BuscaEquipo(Texto(QStringLiteral("CodigoMant")));
    lblEquipo = equipo ? equipo->descripcion : QString();
}

void EstadoRecepcion::CmdLista_Click()
{
    const QString lista = Texto(QStringLiteral("IdLista")).trimmed();
    if (lista.isEmpty())
        return;
    // The name is used only in the grid's title; the rows come from the statement below, limited
    // to sale lists (type V).
    const QString nombre = gDB_Dll()
                               .DatosTabla(QStringLiteral("V_MA_PRECIOS"), lista, QStringLiteral("NOMBRE"),
                                           QStringLiteral("IDLISTA"), Valor(8), QString(), true, false)
                               .texto();
    const ADODB::Sentencia consulta{
        QStringLiteral(
            "SELECT IDARTICULO, DESCRIPCIONARTICULO, CUENTAPROVEEDOR, COSTO, PRECIO1, PRECIO2, PRECIO3, "
            "PRECIO4, PRECIO5 FROM VT_MA_PRECIOS_ARTICULOS WHERE IDLISTA = ? AND TIPOLISTA = 'V'"),
        {Condicion::Ligado(Valor(ToziJix2::CodigoFormateado(lista, AnchoCodigoRecepcion)))}};
    m_ventana.MuestraPlanilla(consulta, QStringLiteral("Lista de Precios ") + nombre);
}

void EstadoRecepcion::TBarTipoConsulta_ButtonMenuClick(int indice)
{
    struct Modo {
        const char *tag, *ayuda;
    };
    constexpr Modo Modos[] = {{"NM", "Consulta de Artículos Standard"},
                              {"MP", "Selección Multiple de Articulos"},
                              {"NA", "Búsqueda con Agrupación"},
                              {"NAA", "Búsqueda con Agrupación Maestro de Articulos"}};
    // Menu positions count from 1: 1 selects NM and 4 selects NAA. With 0 or 5 the current mode
    // and its tooltip stay.
    if (indice < 1 || indice > int(std::size(Modos)))
        return;
    TBarTipoConsultaTag = QString::fromLatin1(Modos[indice - 1].tag);
    // The help texts carry accents and are read as UTF-8; the tags are plain ASCII, for which
    // Latin-1 is enough.
    TBarTipoConsultaToolTip = QString::fromUtf8(Modos[indice - 1].ayuda);
}

// Order of precedence: the seller's warehouse replaces the box; if the box is still empty, the
// user's row, the PR row of V_TA_CPTE and DEPOSITODEFAULT are tried in turn; a warehouse assigned
// to the user then overrides the result. With 0001 in the box, 0002 for the seller and 0005
// assigned, the box ends with 0005.
void EstadoRecepcion::CargarDeposito()
{
    if (mValidandoTodo)
        return;
    // A reference to the box's own text, so each assignment below changes the form at once and the
    // later emptiness tests see it.
    QString &deposito = Texto(QStringLiteral("IdDeposito"));
    const QString delVendedor =
        gDB_Dll()
            .DatosTabla(QStringLiteral("V_TA_VENDEDORES"), Texto(QStringLiteral("IdVendedor")),
                        QStringLiteral("IdDeposito"), QStringLiteral("IdVendedor"), Valor(8))
            .texto()
            .trimmed();
    if (!delVendedor.isEmpty() && delVendedor.compare(deposito.trimmed(), Qt::CaseInsensitive) != 0)
        deposito = delVendedor;
    if (deposito.isEmpty()) {
        if (auto fila = filaDelUsuario()) {
            const QString delUsuario =
                fila->Fields(QStringLiteral("IDDEPOSITO")).Value().textoNoNulo().trimmed();
            if (!delUsuario.isEmpty())
                deposito = delUsuario;
        }
    }
    if (deposito.isEmpty()) {
        const QString delTalonario =
            gDB_Dll()
                .DatosTabla(QStringLiteral("V_TA_CPTE"), QStringLiteral("PR"), QStringLiteral("IdDeposito"),
                            QStringLiteral("Codigo"), Valor(8))
                .texto()
                .trimmed();
        deposito = delTalonario.isEmpty() ? ModGlobal::Cfg(QStringLiteral("DEPOSITODEFAULT")).trimmed()
                                          : delTalonario;
    }
    QString usuario = ModGlobal::gUsuarioLogeado, motivo;
    bool noModifica = false;
    // Runs last on purpose: moved earlier, the assigned warehouse could be replaced by the
    // seller's.
    const QString asignado = ModGlobal::ObtieneDepositosUsuario(usuario, false, motivo, noModifica).trimmed();
    if (!asignado.isEmpty())
        deposito = asignado;
}

// Denies by default: a user without a row, or with an empty class list, may use no class.
bool EstadoRecepcion::ValidaClasePRe(const QString &Clase)
{
    const auto fila = filaDelUsuario();
    if (!fila)
        return false;
    const QString clases = fila->Fields(QStringLiteral("clasepusa")).Value().textoNoNulo();
    if (clases.isEmpty())
        return false;
    // Entries are compared whole and untrimmed, ignoring case: "1,12" allows 1 and 12 but not 2,
    // and in "1, 2" the second entry is " 2", which does not match "2".
    for (const QString &entrada : clases.split(u','))
        if (entrada.compare(Clase, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The three texts change together or not at all: with no earlier 9900 reception, or with the
// series full, they keep what the caller passed.
void EstadoRecepcion::ObtieneNumeroPR9900(QString &Sucursal, QString &Numero, QString &Letra)
{
    auto rs = gDB_Dll().gCnn().Execute(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = ? AND "
                                                      "IDCOMPROBANTE LIKE ? ORDER BY IDCOMPROBANTE DESC"),
                                       {Valor(QStringLiteral("PR")), Valor(QStringLiteral("9900%"))});
    if (!rs || rs->Eof())
        return;
    const QString ultimo = rs->Fields(0).Value().textoNoNulo();
    rs->Close();
    // The identifier is read as four characters of branch, eight of number and then the letter.
    // From "990000000041A" the number is 41, so the result is 9900, "00000042" and "A". The zero
    // padding is what makes the descending text order put the highest number first.
    const qint64 siguiente = ultimo.mid(4, 8).toLongLong() + 1;
    // The series is full: nothing fits eight digits, the texts stay as passed.
    if (siguiente > 99999999)
        return;
    Sucursal = QStringLiteral("9900");
    Numero = QStringLiteral("%1").arg(siguiente, 8, 10, QLatin1Char('0'));
    Letra = ultimo.mid(12);
}

} // namespace Recepcion
