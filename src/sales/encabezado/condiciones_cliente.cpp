/*
 * Works out and checks the header values that depend on the customer, the seller, the user and the
 * document type: warehouse, price list, price class, sale condition and due date. The routines
 * share the header fields of EstadoVentas, which textoExigido gives by reference, so an assignment
 * to its result changes the form's text directly. Settings come through ajusteCondiciones and
 * single columns through datos, while the remaining queries are opened and closed where they are
 * used. CargarDeposito, OtrosDatos and ConfirmaCondicionVenta change header fields;
 * CondicionVendedorValido and VerRelacion check them and tell the operator what does not fit.
 */
#include "sales/encabezado/condiciones_cliente.h"

#include "db/condicion.h"
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/ado/ado.h"
#include "platform/errorvb.h"
#include "platform/regional.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "sales/arranque/documento_blanco.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/comun/soporte_ventas.h"
#include "sales/encabezado/encabezado_ventas.h"
#include "startup/carga_configuracion.h"
#include "util/errores.h"

#include <array>
#include <optional>

namespace Ventas {

namespace {

using AyudasVentas::textoCampo;
using AyudasVentas::textoExigido;

QString ajusteCondiciones(const EntornoCondiciones &e, const char *clave)
{
    // Without a settings reader the value is one space, not an empty text, so code that tests a
    // setting for blank has to trim it first.
    return e.cfg ? e.cfg(QLatin1String(clave)) : QStringLiteral(" ");
}

using AyudasVentas::textoColumna;

// One column of the first row whose key matches, trimmed comparison, text; "" when none. A further
// condition restricts the rows with its values bound.
QString datos(const QString &tabla, const QString &valor, const QString &devuelto, const QString &clave,
              const Condicion &condicion = Condicion())
{
    // With no further condition the data layer's own look-up serves. Otherwise the query is built
    // here, because the extra condition brings bound values of its own.
    if (condicion.vacia())
        return gDB_Dll().DatosTabla(tabla, valor, devuelto, clave, Valor(8)).textoNoNulo();
    // The table and column names are joined into the text and only the values are bound, so tabla,
    // clave and devuelto must be names, not data typed by the operator.
    const ADODB::Sentencia consulta =
        Condicion::Y({Condicion(QStringLiteral("LTRIM(RTRIM(") + clave + QStringLiteral(")) = ?"),
                                {Valor(valor.trimmed())}),
                      condicion})
            .anexada({QStringLiteral("SELECT TOP 1 * FROM ") + tabla + QStringLiteral(" with(nolock)"), {}});
    QString sql = consulta.texto;
    ADODB::Recordset rs;
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, consulta.valores);
    // A recordset that did not open, no matching row and a null column all give an empty text, so
    // callers cannot tell these cases apart.
    const QString hallado = rs.State() == ADODB::adStateOpen && !rs.Eof()
                                ? ToziJix2::ValorNoNulo(rs.Fields(devuelto).Value()).textoNoNulo()
                                : QString();
    gDB_Dll().CierraRecordset(rs);
    return hallado;
}

using AyudasVentas::igual;

QString fechaCorta(const QDate &d)
{
    return d.toString(Regional::FormatoFechaCorta);
}

// The header date, when FECHA holds one.
std::optional<QDate> fechaDe(const QString &texto)
{
    // A blank or unreadable text gives no date, which lets callers keep the text as it is. Any
    // time of day in it is dropped.
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<QDateTime> d = Regional::leerFecha(texto.trimmed());
    if (!d || !d->date().isValid())
        return std::nullopt;
    return d->date();
}

} // namespace

EntornoCondiciones EntornoCondiciones::Programa()
{
    // Only the settings reader is assigned here. The callbacks, such as ExisteCliPro or
    // MenuOpciones, are for the caller to set, and the routines pass over the parts that need an
    // unset one.
    EntornoCondiciones e;
    e.cfg = LectorCfg();
    return e;
}

// Chooses the warehouse, then the seller's sale condition, then the price list of a transfer. The
// first two are left alone during the final validation, so that check does not replace what the
// operator has in the header; the transfer price list is worked out in both cases.
void CargarDeposito(EstadoVentas &f, const LadoCondiciones & /*lado: the same for every routine*/,
                    const EntornoCondiciones &e)
{
    if (!f.mValidacionFinal) {
        // The warehouse is a reference to the form's field and the seller a copy: each assignment
        // to deposito below is already the new header value, and the later tests see it.
        QString &deposito = textoExigido(f, QStringLiteral("IDDEPOSITO"));
        const QString vendedor = textoExigido(f, QStringLiteral("IdVendedor"));

        // The seller's warehouse always wins.
        const QString delVendedor = datos(QStringLiteral("V_TA_VENDEDORES"), vendedor.trimmed(),
                                          QStringLiteral("IdDeposito"), QStringLiteral("IdVendedor"))
                                        .trimmed();
        if (!delVendedor.isEmpty() && !igual(delVendedor, deposito.trimmed()))
            deposito = delVendedor;

        // From here each source is asked only while the warehouse is still empty: the user's, the
        // document type's, the setting DEPOSITODEFAULT and last ObtieneDepositosUsuario. With none
        // for the seller or the user and "02" for the document type, the result is "02" and the
        // setting is not read.
        if (deposito.isEmpty()) {
            const QString delUsuario = datos(QStringLiteral("TA_USUARIOS"), ModGlobal::gUsuarioLogeado,
                                             QStringLiteral("IDDEPOSITO"), QStringLiteral("NOMBRE"))
                                           .trimmed();
            if (!delUsuario.isEmpty())
                deposito = delUsuario;
        }
        if (deposito.isEmpty()) {
            const QString delTipo = datos(QStringLiteral("V_TA_CPTE"), f.FNTC(), QStringLiteral("IdDeposito"),
                                          QStringLiteral("Codigo"))
                                        .trimmed();
            deposito = delTipo.isEmpty() ? ajusteCondiciones(e, "DEPOSITODEFAULT").trimmed() : delTipo;
        }
        if (deposito.isEmpty() && e.ObtieneDepositosUsuario) {
            const QString deLaUnidad = e.ObtieneDepositosUsuario().trimmed();
            if (!deLaUnidad.isEmpty())
                deposito = deLaUnidad;
        }

        // The condition the customer agreed for this seller.
        if (!vendedor.isEmpty()) {
            // The customer's record holds five pairs of seller and sale condition. The seller must
            // not be empty here, since an empty one would match the first unused slot.
            QString sql = QStringLiteral(
                "SELECT idVendedor1, idVendedor2, idVendedor3, idVendedor4, idVendedor5, "
                "IDCOND_CPRA_VTA_VDOR1, IDCOND_CPRA_VTA_VDOR2, IDCOND_CPRA_VTA_VDOR3, IDCOND_CPRA_VTA_VDOR4, "
                "IDCOND_CPRA_VTA_VDOR5 FROM MA_CUENTASADIC WHERE codigo = ?");
            ADODB::Recordset rs;
            gDB_Dll().AbrirRecordsetConParametros(
                sql, rs, {Valor(textoExigido(f, QStringLiteral("CUENTA")).trimmed())});
            if (!rs.Eof()) {
                // The first slot with the seller wins and its number picks the condition column: a
                // seller found in idVendedor3 takes IDCOND_CPRA_VTA_VDOR3. 0 means no slot
                // matched.
                int slot = 0;
                for (int i = 1; i <= 5 && slot == 0; ++i)
                    if (igual(textoColumna(rs, QStringLiteral("idVendedor%1").arg(i)).trimmed(),
                              vendedor.trimmed()))
                        slot = i;
                if (slot != 0) {
                    const Valor c = rs.Fields(QStringLiteral("IDCOND_CPRA_VTA_VDOR%1").arg(slot)).Value();
                    // A slot without a condition leaves the header's sale condition as it was.
                    if (!c.esNull() && !c.textoNoNulo().isEmpty())
                        textoExigido(f, QStringLiteral("IDCOND_CPRA_VTA")) = c.textoNoNulo();
                }
            }
            gDB_Dll().CierraRecordset(rs);
        }
    }

    // The price list of a transfer delivery note to another business unit.
    if (!igual(gUnegocioDestino, ModGlobal::gUnidadNegocio) && f.mRemitoTransferencia) {
        // The destination unit's branch account number selects which record of the customer is
        // read. A unit without one gives 0 through Val.
        const QString sucursal = datos(QStringLiteral("v_ta_unidadnegocio"), gUnegocioDestino.trimmed(),
                                       QStringLiteral("sucursalcuenta"), QStringLiteral("codigo"));
        const int numero = int(Valor::Val(sucursal));
        ADODB::Recordset rs;
        if (e.ExisteCliPro &&
            e.ExisteCliPro(f.mVistaCuentas, textoExigido(f, QStringLiteral("CUENTA")), numero, rs)) {
            // The list meant for transfers has priority, and the record's ordinary list is the
            // fallback when that one is blank.
            const QString transferencia = textoColumna(rs, QStringLiteral("idlistarmtrf")).trimmed();
            textoExigido(f, QStringLiteral("IDLISTA")) =
                transferencia.isEmpty() ? textoColumna(rs, QStringLiteral("idLista")) : transferencia;
        }
        // The recordset is opened by ExisteCliPro, which may be unset, so its state is tested
        // before closing.
        if (rs.State() == ADODB::adStateOpen)
            gDB_Dll().CierraRecordset(rs);
    }
}

void OtrosDatos(EstadoVentas &f, const LadoCondiciones &lado, const EntornoCondiciones &e)
{
    // Price class and sale condition are filled from the settings only when blank, so a value that
    // came from the customer or the operator is kept.
    QString &clase = textoExigido(f, QStringLiteral("CLASEPR"));
    if (clase.trimmed().isEmpty())
        clase = ajusteCondiciones(e, "ClaseDePrecioDefault");
    QString &condicion = textoExigido(f, QStringLiteral("IDCOND_CPRA_VTA"));
    if (condicion.trimmed().isEmpty())
        condicion = ajusteCondiciones(e, "CondicionVentaDefault");
    // For a supplier's account the warehouse is replaced even when it is filled, and it is emptied
    // when the callback is unset. This overrides a choice made earlier by CargarDeposito.
    if (lado.mCuentaEsProveedor)
        textoExigido(f, QStringLiteral("IDDEPOSITO")) =
            e.ObtieneDepositosUsuario ? e.ObtieneDepositosUsuario().trimmed() : QString();
}

bool CondicionVendedorValido(EstadoVentas &f, const EntornoCondiciones &e)
{
    // True means that nothing stands against the condition, which includes the check being
    // switched off and a seller or condition not yet entered.
    if (!e.cfg || !AjusteSi(e.cfg, QStringLiteral("DiasSegunCV")))
        return true;
    const QString vendedor = textoExigido(f, QStringLiteral("IDVENDEDOR")).trimmed();
    const QString condicion = textoExigido(f, QStringLiteral("IDCOND_CPRA_VTA")).trimmed();
    if (vendedor.isEmpty() || condicion.isEmpty())
        return true;

    // The seller is brought to width 4 for the comparison with the stored codes. The same value is
    // bound six times, once for the main seller column and once for each of the five numbered
    // ones.
    const QString vendedor4 = ToziJix2::FormatoCodigo(vendedor, 4);
    QString sql = QStringLiteral(
        "SELECT idvendedor, idcond_cpra_vta, idvendedor1, idcond_cpra_vta_vdor1, idvendedor2, "
        "idcond_cpra_vta_vdor2, idvendedor3, idcond_cpra_vta_vdor3, idvendedor4, idcond_cpra_vta_vdor4, "
        "idvendedor5, idcond_cpra_vta_vdor5 FROM MA_CUENTASADIC WHERE codigo = ? AND (idvendedor = ? OR "
        "idvendedor1 = ? OR idvendedor2 = ? OR idvendedor3 = ? OR idvendedor4 = ? OR idvendedor5 = ?)");
    const QList<Valor> parametros = {Valor(textoExigido(f, QStringLiteral("CUENTA")).trimmed()),
                                     vendedor4,
                                     vendedor4,
                                     vendedor4,
                                     vendedor4,
                                     vendedor4,
                                     vendedor4};
    ADODB::Recordset rs;
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, parametros);
    // The customer has no agreement with this seller, so there is no limit to compare with.
    if (rs.Eof()) {
        gDB_Dll().CierraRecordset(rs);
        return true;
    }
    const auto dias = [](const QString &codigo) {
        return gDB_Dll().DatosTabla(QStringLiteral("V_TA_Cpra_Vta"), codigo, QStringLiteral("CantidadDias"),
                                    QStringLiteral("IDCOND_CPRA_VTA"));
    };
    const std::int16_t informados = dias(ToziJix2::FormatoCodigo(condicion, 4)).CInt();

    // Each seller column stands beside the condition column that belongs to it. The main pair
    // comes first, so it wins when the same seller is also in a numbered slot.
    static const std::array<std::pair<const char *, const char *>, 6> pares = {{
        {"idvendedor", "idcond_cpra_vta"},
        {"idvendedor1", "idcond_cpra_vta_vdor1"},
        {"idvendedor2", "idcond_cpra_vta_vdor2"},
        {"idvendedor3", "idcond_cpra_vta_vdor3"},
        {"idvendedor4", "idcond_cpra_vta_vdor4"},
        {"idvendedor5", "idcond_cpra_vta_vdor5"},
    }};
    QString permitida;
    bool hallada = false;
    for (const auto &[colVendedor, colCondicion] : pares)
        if (igual(textoColumna(rs, QLatin1String(colVendedor)).trimmed(), vendedor)) {
            permitida = textoColumna(rs, QLatin1String(colCondicion));
            hallada = true;
            break;
        }
    // The condition code has already been copied to permitida, so the customer's row can be closed
    // before dias runs its own look-up.
    gDB_Dll().CierraRecordset(rs);
    std::int16_t permitidos = 0;
    if (hallada)
        permitidos = Valor(ToziJix2::ValorNumero(dias(permitida).textoNoNulo())).CInt();
    // Days are compared, not condition codes: with 30 days agreed, a different condition of 30
    // days or fewer passes and one of 45 is refused. The message shows the agreed number.
    if (permitidos < informados) {
        Dialogos::MsgBox(QStringLiteral("La cantidad de dias informados en la condicion de venta, no pueden "
                                        "superar los %1 dias, segun ficha del cliente")
                             .arg(permitidos),
                         vbInformation, QStringLiteral("Aviso al operador"));
        return false;
    }
    return true;
}

// Asks for cash or current account in point-of-sale mode. Each early return leaves the sale
// condition and mVentaContado as they were, and so does any answer other than the two options.
void ConfirmaCondicionVenta(EstadoVentas &f, VariablesDocumento &v, const EntornoCondiciones &e)
{
    if (!e.EsModoTrabajoTPV || !e.EsModoTrabajoTPV())
        return;
    const QString tipo = f.FNTC();
    bool facturable = false;
    // Only these document types are asked about.
    for (const char *t : {"FC", "eFC", "FP", "TKFC"})
        facturable = facturable || igual(tipo, QLatin1String(t));
    if (!facturable)
        return;
    const QString cuenta = textoExigido(f, QStringLiteral("CUENTA"));
    // The final consumer's account is not asked, and neither is a header without an account.
    if (cuenta.isEmpty() || igual(cuenta.trimmed(), ajusteCondiciones(e, "CuentaConsunmidorFinal").trimmed()))
        return;
    if (!e.MenuOpciones)
        return;
    const QString elegida =
        e.MenuOpciones(QStringLiteral("CONDICION DE VENTA"),
                       {OpcionContado, OpcionCuentaCorriente, QStringLiteral("Cancelar")});
    if (igual(elegida, OpcionContado)) {
        v.mVentaContado = true;
    } else if (igual(elegida, OpcionCuentaCorriente)) {
        // Takes the shortest term above zero days: among conditions of 0, 15 and 30 days it is the
        // one of 15. The code decides between equal terms, so the choice is the same each time.
        QString sql = QStringLiteral("SELECT TOP 1 IDCOND_CPRA_VTA FROM V_TA_Cpra_Vta WHERE CantidadDias > 0 "
                                     "ORDER BY CantidadDias, IDCOND_CPRA_VTA");
        ADODB::Recordset rs;
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {});
        // With no condition above zero days the header keeps its own, but the sale still stops
        // being a cash one.
        if (!rs.Eof())
            textoExigido(f, QStringLiteral("IDCOND_CPRA_VTA")) =
                textoColumna(rs, QStringLiteral("IDCOND_CPRA_VTA"));
        gDB_Dll().CierraRecordset(rs);
        v.mVentaContado = false;
    }
}

QString ObtieneVencimiento(const EstadoVentas &f, std::int16_t DiasCondicion, const QString &CodigoCondicion)
{
    const QString D = textoCampo(f, QStringLiteral("FECHA"));
    const std::optional<QDate> fecha = fechaDe(D);
    // Without a readable header date there is nothing to count from, and the field's text is
    // returned unchanged.
    if (!fecha)
        return D;
    // Any value but 999 is a plain number of days: 10 March plus 30 gives 9 April. 999 sends the
    // calculation to the condition's table of day ranges.
    if (DiasCondicion != 999)
        return fechaCorta(fecha->addDays(DiasCondicion));
    try {
        QString sql = QStringLiteral("SELECT Hasta, Vence FROM V_TA_CPRA_VTADIAS WHERE idcond_cpra_vta = ? "
                                     "ORDER BY Hasta");
        ADODB::Recordset rs;
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(ToziJix2::FormatoCodigo(CodigoCondicion, 4))});
        std::optional<int> vence;
        // Rows come in ascending Hasta, so the first one that reaches the day of the month is its
        // range. With ranges up to 10, 20 and 31 that fall due on days 5, 15 and 25, a document of
        // the 12th takes 15. If no range reaches the day, the header date is returned.
        for (; !rs.Eof() && !vence; rs.MoveNext())
            if (rs.Fields(QStringLiteral("Hasta")).Value().CLng() >= fecha->day())
                vence = rs.Fields(QStringLiteral("Vence")).Value().CLng();
        gDB_Dll().CierraRecordset(rs);
        if (!vence)
            return D;
        // The due day belongs to the following month. addMonths also cuts the day when needed, so
        // 31 January moves to the end of February and does not skip to March.
        const QDate siguiente = fecha->addMonths(1);
        // A due day the next month lacks falls on its last day.
        const int dia = std::min(*vence, siguiente.daysInMonth());
        const QString r = QStringLiteral("%1/%2/%3")
                              .arg(dia, 2, 10, QLatin1Char('0'))
                              .arg(siguiente.month())
                              .arg(siguiente.year(), 4, 10, QLatin1Char('0'));
        // The same day as a real date, needed to find the weekday. A Sunday moves to Monday, which
        // may already be in the month after.
        const QDate dueDate(siguiente.year(), siguiente.month(), dia);
        if (dueDate.isValid() && dueDate.dayOfWeek() == Qt::Sunday)
            return fechaCorta(dueDate.addDays(1));
        return r;
    } catch (const std::exception &) {
        // A failed query or an unreadable range gives the header date, so the caller gets a text
        // in every case.
        return D;
    }
}

bool UsuarioModificaCondicionVenta(const QString &NombreUsuario)
{
    try {
        QString sql = QStringLiteral("SELECT CondicionVenta FROM TA_USUARIOS WHERE NOMBRE = ?");
        ADODB::Recordset rs;
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(NombreUsuario)});
        // A user without a row, or with the column null or empty, may change the condition; only a
        // stored false forbids it.
        bool puede = true;
        if (!rs.Eof()) {
            const Valor v = rs.Fields(QStringLiteral("CondicionVenta")).Value();
            if (!v.esNull() && !v.esEmpty())
                puede = v.CBool();
        }
        gDB_Dll().CierraRecordset(rs);
        return puede;
    } catch (const ErrorVB &err) {
        ModGlobal::RegistraErrorEnLog(err, QStringLiteral("UsuarioModificaCondicionVenta"));
        // A failure is logged and answered with false, so permission is not granted when it could
        // not be read.
        return false;
    } catch (const std::exception &err) {
        ModGlobal::RegistraErrorEnLog(ErrorVB(0, QString::fromUtf8(err.what())),
                                      QStringLiteral("UsuarioModificaCondicionVenta"));
        return false;
    }
}

bool VerRelacion(EstadoVentas &f, const LadoCondiciones &lado, QString &lblDescVencimiento)
{
    // Per label: its DataField (the key column unless replaced) and its Tag (the description column).
    static const std::array<std::pair<const char *, const char *>, 7> etiquetas = {{
        {"IDPROVINCIA", "DESCRIPCION"},
        {"CONDICIONIVA", "DESCRIPCION"},
        {"IdVendedor", "Nombre"},
        {"IdLista", "Nombre"},
        {"IDCOND_CPRA_VTA", "Descripcion"},
        {"IdMotivoVta", "Descripcion"},
        {"CodigoMant", "Descripcion"},
    }};
    // Collects whether any code was missing. The loops go on after a missing one, so the operator
    // may get several messages in one pass.
    bool faltante = false;
    try {
        // The position l ties three things together: the row of etiquetas, the label in LblDesc
        // and the constants LblDescIdLista and LblDescIdMotivoVta. Moving a row means moving the
        // label and its constant too.
        for (std::size_t l = 0; l < etiquetas.size(); ++l) {
            const QString dataField = QLatin1String(etiquetas[l].first);
            const QString descripcion = QLatin1String(etiquetas[l].second);
            for (const CampoEncabezado &c : f.txtfields) {
                const QString tag = c.Tag.trimmed();
                // Tag names the table that a field's code is looked up in. Fields without a table,
                // and those tagged FECHA, have no description to find.
                if (c.DataField.trimmed().isEmpty() || tag.isEmpty() || igual(tag, QStringLiteral("FECHA")) ||
                    !igual(c.DataField.trimmed(), dataField))
                    continue;
                const QString valor = c.Text.trimmed();
                if (valor.isEmpty()) {
                    // An empty field is not an error: its label shows dots and no look-up is made.
                    f.LblDesc[l] = QStringLiteral("...");
                    continue;
                }
                QString tabla = tag;
                QString clave = dataField;
                Condicion condicion;
                // The tables behind these three fields keep their key in a column called CODIGO,
                // unlike the rest, whose key has the name of the field.
                if (igual(dataField, QStringLiteral("idprovincia")) ||
                    igual(dataField, QStringLiteral("Condicioniva")) ||
                    igual(dataField, QStringLiteral("CodigoMant")))
                    clave = QStringLiteral("CODIGO");
                // Lists are told apart by type as well as code, so the look-up is limited to the
                // type in use.
                if (l == std::size_t(LblDescIdLista))
                    condicion = Condicion::Igual(QStringLiteral("TipoLista"), Valor(lado.mTipoLista));
                // In supplier mode the reason codes are those of purchases, which have their own
                // table and key column.
                if (l == std::size_t(LblDescIdMotivoVta) && lado.mModoProveedores) {
                    tabla = QStringLiteral("V_TA_MotivoCpra");
                    clave = QStringLiteral("IdMotivoCpra");
                }
                const QString hallado = datos(tabla, valor, descripcion, clave, condicion);
                f.LblDesc[l] = Textos::tipoTitulo(hallado);
                // datos gives an empty text both for a missing row and for a blank description, so
                // either one is reported as a code that does not exist. mHayError is only raised
                // here; clearing it is left to the caller.
                if (hallado.isEmpty()) {
                    f.mHayError = true;
                    faltante = true;
                    Dialogos::MsgBox(QStringLiteral("Codigo Inexistente, Tabla ") + tabla, vbInformation,
                                     QStringLiteral("Aviso al operador..."));
                }
            }
        }
        // A document of type "PR" shows how long it stays valid: the header date plus
        // mVigenciaPresupuestos days. With an unreadable date the label keeps its earlier text.
        if (igual(f.FNTC(), QStringLiteral("PR"))) {
            if (const std::optional<QDate> fecha = fechaDe(textoCampo(f, QStringLiteral("Fecha"))))
                lblDescVencimiento = fechaCorta(fecha->addDays(f.mVigenciaPresupuestos));
        }
    } catch (const std::exception &) {
        // A missing table or column, or a database failure, ends the check where it was.
    }
    // After an exception this still reports the codes found missing up to that point.
    return faltante;
}

} // namespace Ventas
