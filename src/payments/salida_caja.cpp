/*
 * Checks and writes a cash movement: two entry lines of equal amount on opposite sides, one for
 * the account and one for its counter account. ValidaCampo judges one field at a time and hands
 * back the text to show, ConciliacionPermite tests the accounts beforehand, and Graba parses the
 * texts anew and writes everything as one script. The number from NumeroPropuesto is only a
 * proposal; the one written is assigned inside Graba. The business units offered to the operator
 * and the meaning of the keys are also decided here, with no window involved.
 */
#include "payments/salida_caja.h"

#include "accounting/conciliaciones/modconciliaciones.h"
#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "db/fila_sql.h"
#include "document/cargador/modglobal_cuentas.h"
#include "document/contabilidad/ast_registracion.h"
#include "document/contabilidad/modglobal_ejercicio.h"
#include "document/grabacion/grabacion_documento.h"
#include "document/numeracion/ast.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "util/errores.h"
#include "util/formato.h"

#include <cmath>
#include <QDateTime>

namespace SalidaCaja {

namespace {

bool igual(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The formatted code comes first because UnidadDeEntrada recovers it by position.
QString entrada(const Valor &codigo, const Valor &descripcion)
{
    return ToziJix2::CodigoFormateado(codigo.textoNoNulo()) + u' ' + descripcion.textoNoNulo();
}

// Runs one read, the recordset closed afterwards: the failure of a read that fails, for the caller
// to show, nothing when it ran.
template <typename F>
std::optional<ErrorVB> leer(const QString &sql, const QList<Valor> &valores, F &&porFila)
{
    // porFila returns false to stop early. The guard is declared after the recordset, so it closes
    // it before the recordset itself is destroyed, also when a row raises.
    try {
        ADODB::Recordset rs;
        rs.Open(sql, gDB_Dll().gCnn(), valores, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        CierreRecordset cierre(rs);
        while (!rs.Eof()) {
            if (!porFila(rs))
                break;
            rs.MoveNext();
        }
    } catch (const ErrorVB &e) {
        return e;
    }
    return std::nullopt;
}

// "05/03/2024" fits the first pattern; "5/3/2024" fails it and is read by the second. "31/02/2024"
// fails both, as no such day exists.
std::optional<QDate> fechaDe(const QString &texto)
{
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (d.isValid())
        return d;
    const QDate corta = QDate::fromString(texto.trimmed(), QStringLiteral("d/M/yyyy"));
    if (corta.isValid())
        return corta;
    return std::nullopt;
}

// The amount as the write stores it (four decimals); none when the text is no number.
std::optional<Moneda> importeDe(const QString &texto)
{
    const auto n = Regional::numeroInvariante(texto);
    if (!n)
        return std::nullopt;
    return Moneda::desdeInvariante(*n);
}

bool esIngreso(const QString &tipo)
{
    return igual(tipo.trimmed(), "INGRESOS");
}

// The account's row: its Codigo, Descripcion, MedioDePago and Titulo, looked up by Codigo and then
// by CodigoOpcional.
struct Cuenta {
    QString codigo, descripcion, medio;
    bool titulo = false;
};
std::optional<Cuenta> cuentaDe(const QString &texto)
{
    QString codigo = texto.trimmed();
    ADODB::Recordset rs;
    bool porOpcional = false;
    if (!ModGlobal::ExisteCuenta(codigo, rs, true, porOpcional))
        return std::nullopt;
    CierreRecordset cierre(rs);
    Cuenta c;
    // Taken from the row, not from the typed text: an account found by its optional code continues
    // under its real one.
    c.codigo = rs.Fields(QStringLiteral("Codigo")).Value().textoNoNulo().trimmed();
    c.descripcion = rs.Fields(QStringLiteral("Descripcion")).Value().textoNoNulo();
    c.medio = rs.Fields(QStringLiteral("MedioDePago")).Value().textoNoNulo().trimmed();
    c.titulo = rs.Fields(QStringLiteral("Titulo")).Value().CBool();
    return c;
}

// With no descripcion the result carries none at all, which differs from the "..." that some
// checks pass to replace a description already shown.
Verificacion rechazo(const QString &mensaje, std::optional<QString> descripcion = std::nullopt)
{
    Verificacion v;
    v.ok = false;
    v.mensaje = mensaje;
    v.descripcion = std::move(descripcion);
    return v;
}

// Leaves ok at the default of Verificacion; texto is what the field should hold from now on,
// possibly reformatted.
Verificacion aceptado(const QString &texto, std::optional<QString> descripcion = std::nullopt)
{
    Verificacion v;
    v.texto = texto;
    v.descripcion = std::move(descripcion);
    return v;
}

// A number padded with zeros; a text that is no number stays as typed.
QString conCeros(const QString &texto, int ancho)
{
    // With width 4, "7" becomes "0007". A longer number is not cut: "12345" stays whole. Negative
    // numbers and texts with letters come back untouched.
    bool esNumero = false;
    const qlonglong n = texto.trimmed().toLongLong(&esNumero);
    if (!esNumero || n < 0)
        return texto;
    return QString::number(n).rightJustified(ancho, u'0');
}

} // namespace

QStringList CamposDelComprobante()
{
    return {QStringLiteral("TC"),      QStringLiteral("SUCURSAL"),     QStringLiteral("NUMERO"),
            QStringLiteral("LETRA"),   QStringLiteral("CuentaContra"), QStringLiteral("Fecha"),
            QStringLiteral("Importe"), QStringLiteral("Cuenta"),       QStringLiteral("Observaciones")};
}

// The first entry is the preferred unit: the user's own, or the lowest code when the user has
// none. Units whose code begins with "A" follow, without repeating that first one. A failed read
// returns what was gathered until then.
QStringList UnidadesNegocio(const QString &usuario)
{
    QStringList lista;
    QString propia;
    // Returns false so that only the first row is taken, and keeps the code in propia for the
    // duplicate test of the last read.
    auto primera = [&](ADODB::Recordset &rs, const char *codigo) {
        lista << entrada(rs.Fields(QLatin1String(codigo)).Value(),
                         rs.Fields(QStringLiteral("DESCRIPCION")).Value());
        propia = ToziJix2::CodigoFormateado(rs.Fields(QLatin1String(codigo)).Value().textoNoNulo());
        return false;
    };
    // The first read that fails is shown to the operator (and logged), and ends the list.
    const auto fallo = [&](const std::optional<ErrorVB> &e) {
        if (e)
            ModGlobal::ManejaError(*e, vbOKOnly + vbCritical, QStringLiteral("SalidaCaja.UnidadesNegocio"));
        return e.has_value();
    };
    if (fallo(leer(QStringLiteral("SELECT U.UNEGOCIO, N.DESCRIPCION FROM TA_USUARIOS U INNER JOIN "
                                  "V_TA_UNIDADNEGOCIO N ON U.UNEGOCIO = N.CODIGO WHERE U.NOMBRE = ?"),
                   {Valor(usuario)}, [&](ADODB::Recordset &rs) { return primera(rs, "UNEGOCIO"); })))
        return lista;
    // Runs only when the user's unit gave no row; the short circuit skips the query otherwise.
    if (lista.isEmpty() &&
        fallo(leer(QStringLiteral("SELECT CODIGO, DESCRIPCION FROM V_TA_UNIDADNEGOCIO ORDER BY CODIGO"), {},
                   [&](ADODB::Recordset &rs) { return primera(rs, "CODIGO"); })))
        return lista;
    fallo(leer(QStringLiteral("SELECT CODIGO, DESCRIPCION FROM V_TA_UNIDADNEGOCIO WHERE LTRIM(CODIGO) LIKE ? "
                              "ORDER BY CODIGO"),
               {Valor(QStringLiteral("A%"))}, [&](ADODB::Recordset &rs) {
                   const Valor codigo = rs.Fields(QStringLiteral("CODIGO")).Value();
                   // Both sides are trimmed because propia went through the formatting and this
                   // code comes raw from the table.
                   if (codigo.textoNoNulo().trimmed().compare(propia.trimmed(), Qt::CaseInsensitive) != 0)
                       lista << entrada(codigo, rs.Fields(QStringLiteral("DESCRIPCION")).Value());
                   return true;
               }));
    return lista;
}

// "   1 CENTRAL" gives "1": the first four characters are taken as the code, padding included, and
// then trimmed.
QString UnidadDeEntrada(const QString &entrada)
{
    return entrada.left(4).trimmed();
}

// Fills the fields through the reference parameters of the numbering call. Graba asks for the
// number again, so nothing may rely on this one being final.
Numeracion NumeroPropuesto(const QString &TC, const QString &UNegocio)
{
    Numeracion n;
    ast::Obtener_Nro_Comprobante(TC, n.Sucursal, n.Numero, n.Letra, n.Modifica, true, QString(), UNegocio,
                                 false);
    return n;
}

// The tag chooses the table and, for accounts, the field chooses the filter. "Cuenta" lists
// accounts with a payment kind, other fields those without one; both leave out title accounts. No
// value means the field has no lookup.
std::optional<Consulta> ConsultaDeCampo(const QString &dataField, const QString &tag)
{
    if (igual(tag.trimmed(), "MA_CUENTAS_CAJAYBANCO")) {
        if (igual(dataField, "Cuenta"))
            return Consulta{QStringLiteral("MA_CUENTAS"),
                            QStringLiteral("MEDIODEPAGO <> '' AND MEDIODEPAGO IS NOT NULL AND titulo = 0 "
                                           "AND CAJAYBANCO = 1")};
        return Consulta{
            QStringLiteral("MA_CUENTAS"),
            QStringLiteral("(MEDIODEPAGO='' or MEDIODEPAGO IS NULL) and titulo = 0 AND CAJAYBANCO = 1")};
    }
    if (igual(tag.trimmed(), "VT_TA_CPTE"))
        return Consulta{QStringLiteral("V_TA_CPTE"), QString()};
    return std::nullopt;
}

// While the search is open only F5 has an effect here, so F2 cannot save and Esc cannot leave from
// behind it.
Accion AccionDeTecla(int tecla, bool busquedaVisible)
{
    // Windows virtual key codes, as the caller passes them.
    constexpr int F2 = 113, F5 = 116, Esc = 27;
    if (busquedaVisible)
        return tecla == F5 ? Accion::CopiarBusquedaYConsultar : Accion::Ninguna;
    switch (tecla) {
    case F2:
        return Accion::Grabar;
    case F5:
        return Accion::Consultar;
    case Esc:
        return Accion::Salir;
    default:
        return Accion::Ninguna;
    }
}

// 13 is the Enter key.
bool ConfirmaCampo(int tecla)
{
    return tecla == 13;
}

// Fields are told apart by name, case ignored, and a name not handled is accepted as typed. The
// accepted text can differ from the input, so the caller has to put it back in the field: padded
// numbers, formatted amounts, real account codes.
Verificacion ValidaCampo(const QString &dataField, const QString &texto)
{
    const QString t = texto.trimmed();
    if (igual(dataField, "Fecha")) {
        const auto d = fechaDe(texto);
        if (!d)
            return rechazo(QStringLiteral("Debe ingresar un formato de fecha válido."));
        // The allowed range is tested on a real date at midnight, hence only after the format
        // check. The text is returned unchanged and lineasDe parses it again at the write.
        if (!ast::ValidaFechaOperativa(QDateTime(*d, QTime(0, 0))))
            return rechazo(
                QStringLiteral("La fecha ingresada no respeta los rangos informados en la configuración"));
        return aceptado(texto);
    }
    if (igual(dataField, "Cuenta")) {
        const QString puntos = QStringLiteral("...");
        if (t.isEmpty())
            return rechazo(QStringLiteral("Debe ingresar una cuenta"), puntos);
        const auto c = cuentaDe(t);
        if (!c)
            return rechazo(QStringLiteral("La cuenta ingresada es incorrecta."), puntos);
        // The payment kind is what sets this account apart; the counter account further down is
        // not asked for one.
        if (c->medio.isEmpty())
            return rechazo(QStringLiteral("La cuenta ingresada es incorrecta. Debe ser una cuenta utilizada "
                                          "como Debitos/Creditos bancarios"),
                           puntos);
        return aceptado(c->codigo, c->descripcion);
    }
    if (igual(dataField, "Importe")) {
        const auto n = Regional::numeroInvariante(texto);
        if (!n)
            return rechazo(QStringLiteral("Debe ingresar un valor numerico"));
        // Goes through Moneda first, so the text shown comes from the same conversion that
        // importeDe uses for the write.
        return aceptado(ModGlobal::FmtMoneda(Valor(Moneda::desdeInvariante(*n)), -1));
    }
    if (igual(dataField, "TC")) {
        const QString puntos = QStringLiteral("...");
        if (t.isEmpty())
            return rechazo(QStringLiteral("Debe ingresar un tipo de comprobante"), puntos);
        QString descripcion;
        bool hay = false;
        const auto e =
            leer(QStringLiteral("SELECT DESCRIPCION FROM V_TA_CPTE WHERE RTRIM(LTRIM(CODIGO)) = ?"),
                 {Valor(t)}, [&](ADODB::Recordset &rs) {
                     // Found is tracked apart from the description, since a valid type may have an
                     // empty one. One row is enough.
                     hay = true;
                     descripcion = rs.Fields(QStringLiteral("DESCRIPCION")).Value().textoNoNulo();
                     return false;
                 });
        // A read that fails refuses the field with its cause: the window shows it once and writes
        // nothing.
        if (e) {
            ModGlobal::RegistraErrorEnLog(*e, QStringLiteral("SalidaCaja.ValidaCampo"));
            return rechazo(ModGlobal::MensajeError(*e), puntos);
        }
        if (!hay)
            return rechazo(QStringLiteral("El TC ingresado no es válido"), puntos);
        return aceptado(texto, descripcion);
    }
    if (igual(dataField, "SUCURSAL") || igual(dataField, "NUMERO") || igual(dataField, "LETRA")) {
        // Tested on the trimmed text, so blanks alone are refused. "42" as NUMERO then becomes
        // "00000042", and "1" as SUCURSAL becomes "0001".
        if (t.isEmpty())
            return rechazo(QStringLiteral("Debe ingresar un número de comprobante"));
        if (igual(dataField, "SUCURSAL"))
            return aceptado(conCeros(texto, 4));
        if (igual(dataField, "NUMERO"))
            return aceptado(conCeros(texto, 8));
        return aceptado(texto);
    }
    if (igual(dataField, "CuentaContra")) {
        const QString puntos = QStringLiteral("...");
        if (t.isEmpty())
            return rechazo(QStringLiteral("Debe ingresar una cuenta de contra partida"), puntos);
        // The refusal names what was typed and where the choices are.
        const QString consulta = QStringLiteral(" F5 lista las cuentas de caja y bancos; también se acepta "
                                                "cualquier cuenta del plan que no sea título.");
        const auto c = cuentaDe(t);
        if (!c)
            return rechazo(QStringLiteral("La cuenta ingresada no es válida: «") + t +
                               QStringLiteral("» no es el código ni el código opcional de ninguna cuenta.") +
                               consulta,
                           puntos);
        // Title accounts only group others, so an entry line may not use them.
        if (c->titulo)
            return rechazo(QStringLiteral("La cuenta ingresada no es válida, NO PUDE SER CUENTA TITULO: «") +
                               t + QStringLiteral("» (") + c->descripcion.trimmed() +
                               QStringLiteral(") agrupa otras cuentas.") + consulta,
                           puntos);
        return aceptado(c->codigo, c->descripcion);
    }
    return aceptado(texto);
}

namespace {

// The movement already parsed: the signed amount, the date and the two lines both for the
// reconciliation check and for the entry.
struct Lineas {
    std::vector<ModConciliaciones::LineaConciliable> conciliables;
    QDate fecha;
    Moneda importe;
};

// Shared by ConciliacionPermite and Graba, so the accounts checked are the ones written. No value
// when the date or the amount cannot be read.
std::optional<Lineas> lineasDe(const Comprobante &c)
{
    const auto fecha = fechaDe(c.Fecha);
    const auto importe = importeDe(c.Importe);
    if (!fecha || !importe)
        return std::nullopt;
    Lineas l;
    l.fecha = *fecha;
    l.importe = *importe;
    // Income debits Cuenta and credits CuentaContra; any other type does the reverse. For 150 of
    // "INGRESOS" the lines are Cuenta D 150 and CuentaContra H 150.
    const QString lado = esIngreso(c.Tipo) ? QStringLiteral("D") : QStringLiteral("H");
    const QString otro = lado == QLatin1String("D") ? QStringLiteral("H") : QStringLiteral("D");
    // The lines carry the amount without its sign, because the side already gives the direction;
    // the signed value stays in l.importe.
    const Moneda absoluto = importe->crudo() < 0 ? -*importe : *importe;
    l.conciliables.push_back({c.Cuenta.trimmed(), *fecha, absoluto, lado});
    l.conciliables.push_back({c.CuentaContra.trimmed(), *fecha, absoluto, otro});
    return l;
}

Grabacion rechazada(const QString &mensaje, const QString &titulo, int botones)
{
    Grabacion g;
    g.estado = Grabacion::Rechazado;
    g.mensaje = mensaje;
    g.titulo = titulo;
    g.botones = botones;
    return g;
}

} // namespace

bool ConciliacionPermite(const Comprobante &c)
{
    const auto l = lineasDe(c);
    if (!l)
        return true; // the field checks refuse it
    return ModConciliaciones::ValidaCuentasConc(l->conciliables, {}, true, false);
}

// Everything goes into a single script run by GrabacionDocumento: entry lines, the optional
// application and the counter. The lambdas capture the locals by reference, so these must live
// until ejecutar returns. The outcome travels in g, with the message, title and buttons for the
// window to show.
Grabacion Graba(const Comprobante &c)
{
    const QString aviso = QString::fromLatin1(TituloAviso);
    if (c.Cuenta.trimmed().isEmpty() || c.CuentaContra.trimmed().isEmpty())
        return rechazada(QStringLiteral("Faltan configurar las cuentas.\r\nImposible realizar el asiento."),
                         QStringLiteral("Atención"), vbCritical);
    const auto l = lineasDe(c);
    if (!l)
        return rechazada(QStringLiteral("Debe ingresar un valor numerico"), aviso, vbCritical);
    DB_Dll &db = gDB_Dll();
    const int mes = l->fecha.month();
    const int periodo = ModGlobal::ObtienePeriodoEjercicio(c.Fecha);
    const QString tipoReg = ast::ObtieneTipoRegCont(c.TC);
    const QString sistema =
        db.DatosTabla(QStringLiteral("V_TA_CPTE"), c.TC, QStringLiteral("SISTEMA"), QStringLiteral("CODIGO"))
            .textoNoNulo();
    const QString unidad = ToziJix2::CodigoFormateado(c.UNegocio);
    Grabacion g;
    ast::NumeroAsignado numero;
    bool numeroRechazado = false;
    Documento::GrabacionDocumento p(db);
    p.armar = [&] {
        // Comes first because the lines, the application and the counter all carry the number
        // assigned here, which is read from numero and not from c.
        numero = ast::AsignaNumeroComprobante(c.TC, c.Sucursal, c.Numero, c.Letra, c.UNegocio, c.Fecha, db);
        if (!numero.ok) {
            numeroRechazado = true;
            return false;
        }
        // One entry number for both lines; Secuencia, 1 and 2, tells them apart.
        const std::int32_t asiento = ast::ValidaTCRegistraciones(mes, QString::number(periodo), tipoReg, db);
        g.Asiento = asiento;
        const QString id = numero.Sucursal + numero.Numero + numero.Letra;
        const QDateTime ahora = QDateTime::currentDateTime();
        int secuencia = 0;
        for (const auto &linea : l->conciliables) {
            FilaSql f;
            f.valor("Fecha", Valor(l->fecha));
            f.valor("MES_OPERATIVO", Valor(mes));
            f.valor("[NUMERO ASIENTO]", Valor(asiento));
            f.valor("CUENTA", Valor(linea.Cuenta));
            f.valor("Secuencia", Valor(++secuencia));
            // The header amount keeps the sign typed, unlike Importe below: -150 gives -150 here
            // and 150 in each line.
            f.valor("CabImporte", Valor(l->importe));
            f.valor("FechaSubdiario", Valor(l->fecha));
            f.valor("[DEBE-HABER]", Valor(linea.DebeHaber));
            f.valor("Importe", Valor(linea.Importe));
            f.valor("Periodo", Valor(periodo));
            f.valor("TC", Valor(c.TC));
            f.valor("Sucursal", Valor(numero.Sucursal));
            f.valor("Numero", Valor(numero.Numero));
            f.valor("Letra", Valor(numero.Letra));
            f.valor("Tipo_Reg", Valor(tipoReg));
            f.valor("Detalle", Valor(c.Concepto));
            f.valor("Moneda", Valor(ToziJix2::CodigoFormateado(QStringLiteral("1"))));
            f.valor("Cotizacion", Valor(1.0));
            f.valor("Cpte_Origen", Valor(c.Recepcion));
            f.valor("IdCajas", Valor(ToziJix2::CodigoFormateado(c.Caja)));
            f.valor("UNegocio", Valor(unidad));
            f.valor("USUARIO_LOGEADO", Valor(c.Usuario));
            f.valor("Fechahora_Grabacion", Valor(ahora));
            p.guion << f.insercion(QStringLiteral("MV_ASIENTOS"));
        }
        // Only a movement born from a reception is linked to it. The reception's identifier is cut
        // into 4, 8 and 1 characters, and the amount is zero, so the row records the link without
        // applying money.
        if (!c.Recepcion.isEmpty()) {
            FilaSql a;
            a.valor("CUENTA", Valor(c.CuentaContra.trimmed()));
            a.valor("TC", Valor(QStringLiteral("VJ")));
            a.valor("SUCURSAL", Valor(c.Recepcion.mid(0, 4)));
            a.valor("NUMERO", Valor(c.Recepcion.mid(4, 8)));
            a.valor("LETRA", Valor(c.Recepcion.mid(12, 1)));
            a.valor("TCO_ORIGEN", Valor(c.TC));
            a.valor("SUCURSAL_ORIGEN", Valor(numero.Sucursal));
            a.valor("NUMERO_ORIGEN", Valor(numero.Numero));
            a.valor("LETRA_ORIGEN", Valor(numero.Letra));
            a.valor("IMPORTE", Valor(Moneda()));
            a.valor("IDCOMPROBANTE", Valor(c.Recepcion));
            a.valor("IDCOMPROBANTE_ORIGEN", Valor(id));
            a.valor("IDCOMPLEMENTO_ORIGEN", Valor(0));
            p.guion << a.insercion(QStringLiteral("MV_APLICACION"));
        }
        QString letra = numero.Letra, falla;
        ADODB::Guion contador;
        // The counter is set to the number after the one used: "00000042" sends "43". Its
        // statements join the same script, so the counter moves together with the entry.
        if (ast::ActualizaUltimoNumero(c.TC, sistema, numero.Sucursal,
                                       QString::number(numero.Numero.toLongLong() + 1), letra, contador, true,
                                       false, &falla, db) == ast::Registro::Fallido) {
            g = rechazada(falla, QStringLiteral("ATENCION"), vbCritical + vbOKOnly);
            return false;
        }
        p.guion << contador;
        // Inside the transaction, silently: what another station finalised meanwhile.
        if (auto r = ModConciliaciones::ValidaCuentasConcSilencioso(p.guion, true, false)) {
            g = rechazada(r->mensaje, r->titulo, r->botones);
            return false;
        }
        return true;
    };
    p.alFallar = [&](const Documento::FallaGrabacion &falla) {
        // g is built anew, dropping the entry number noted by the attempt that failed. A duplicate
        // key gets its own state and is not logged, so the caller can tell it from other failures.
        if (falla.claveDuplicada) {
            g = Grabacion{};
            g.estado = Grabacion::Duplicado;
            return;
        }
        Documento::registrarFalla(QStringLiteral("Movimiento de caja ") + c.TC.trimmed(), falla.nativo,
                                  falla.descripcion);
        g = rechazada(falla.descripcion, aviso, vbCritical);
    };
    if (!p.ejecutar()) {
        // The notice is given here, after the run has ended, and not inside armar. The empty texts
        // and zero buttons leave the window nothing of its own to show.
        if (numeroRechazado) {
            numero.avisar(c.TC);
            g = rechazada(QString(), QString(), 0);
        } else if (g.estado == Grabacion::Grabado) {
            // Covers a failed run that left no reason in g: it must not come back as written.
            // States already set above are kept.
            g.estado = Grabacion::Rechazado;
        }
        return g;
    }
    g.estado = Grabacion::Grabado;
    // The assigned number goes back to the caller, as it may differ from the one on screen.
    g.Sucursal = numero.Sucursal;
    g.Numero = numero.Numero;
    g.Letra = numero.Letra;
    // The movement is already stored at this point, so this notice does not change the result.
    if (numero.avisoAgotados)
        numero.avisar(c.TC);
    return g;
}

} // namespace SalidaCaja
