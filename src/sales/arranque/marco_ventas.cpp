/*
 * Validates header codes, loads a user's rights, maps keys, and runs the closing and activation
 * sequences of a sales form through values and hooks instead of widgets. A code check picks a
 * table and column, confirms both against the schema and then queries with bound values, leaving
 * the caller's recordset open on the row it found. Closing and activation take their steps as
 * optional functions: a missing one is skipped, and an error in one does not stop the next.
 * Results go back in small structs, return values or reference arguments, so the form decides how
 * to show them. The order of steps matters in both sequences, because later ones depend on flags
 * or focus left by earlier ones.
 */
#include "sales/arranque/marco_ventas.h"

#include "db/db_dll.h"
#include "platform/teclas_vb.h"
#include "platform/tozijix2.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "util/errores.h"

#include <QDateTime>
#include <QRegularExpression>

namespace Ventas {

namespace {

using AyudasVentas::igual;

// A table or column name that comes from the form's design: a plain identifier the schema holds.
bool esIdentificador(const QString &nombre)
{
    // Table and column names are joined into the SQL text, where a bound parameter cannot stand,
    // so their shape is checked first. "V_TA_CPRA_VTA" passes; an empty name, one with a blank or
    // one starting with a digit does not.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(nombre).hasMatch();
}

// The shape tests come first, so the schema is only asked about names that already look like
// identifiers.
bool enEsquema(DB_Dll &db, const QString &tabla, const QString &columna)
{
    return esIdentificador(tabla) && esIdentificador(columna) && db.ExisteTablaDB(tabla) &&
           db.ExisteCampoDB(tabla, columna);
}

// Opens LrcsTemp on the rows of `tabla` whose `columna` holds the code (and, when given, the side
// letter in HABILITADOPARA); true when a row was found. A table or column the schema lacks, or a
// failing query, finds nothing.
bool buscaCodigo(const QString &tabla, const QString &columna, const QString &codigo, const QString &lado,
                 bool recortar, ADODB::Recordset &LrcsTemp)
{
    DB_Dll &db = gDB_Dll();
    try {
        if (!enEsquema(db, tabla, columna))
            return false;
        QString sql = QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE ");
        // With recortar the blanks stored around the code are ignored; without it the column is
        // compared as it stands, for callers that already pass the code in its stored form.
        sql += recortar ? QStringLiteral("LTRIM(RTRIM(") + columna + QStringLiteral(")) = ?")
                        : columna + QStringLiteral(" = ?");
        QList<Valor> parametros{Valor(codigo)};
        if (!lado.isEmpty()) {
            // The letter may stand anywhere in HABILITADOPARA: "C" becomes the pattern "%C%". It
            // is escaped before the wildcards are added, so only those two act as such. Parameters
            // are bound by position, so this one must follow the code.
            sql += QStringLiteral(" AND HABILITADOPARA LIKE ?") + DB_Dll::EscapeLike;
            parametros << Valor(u'%' + DB_Dll::TextoParaLike(lado) + u'%');
        }
        db.AbrirRecordsetConParametros(sql, LrcsTemp, parametros);
        return LrcsTemp.State() == ADODB::adStateOpen && !LrcsTemp.Eof();
    } catch (const std::exception &) {
        return false;
    }
}

// The trailing blanks of a typed code do not count (as in the database's comparison of texts).
QString sinBlancosFinales(const QString &texto)
{
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1) == u' ')
        --n;
    return texto.left(n);
}

} // namespace

// Tag is tested before DtF, so one of the three "CODIGO" tables wins whatever the field is called.
QString ColumnaCodigo(const QString &DtF, const QString &Tag)
{
    if (igual(Tag, "TA_ESTADOS") || igual(Tag, "TA_CONDIVA") || igual(Tag, "TA_TIPODOCUMENTO"))
        return QStringLiteral("CODIGO");
    if (igual(DtF, "IdDepositoArt"))
        return QStringLiteral("IdDeposito");
    return DtF;
}

// Each branch picks its own table, column and code form, and returns early when no row is found. A
// blank code is refused only for sale conditions; in the other two branches it comes back without
// a message and with the caller's flag untouched.
ResultadoCodigo ValidaCodigoTabla(const QString &DtF, const QString &Campo, const QString &Tag,
                                  const LadoValidacion &lado, ADODB::Recordset &LrcsTemp, bool lHayError)
{
    ResultadoCodigo r;
    r.lHayError = lHayError;
    const QString columna = ColumnaCodigo(DtF, Tag);
    bool hallado = false;

    if (igual(Tag, "V_TA_CPRA_VTA")) {
        const QString codigo = ToziJix2::CodigoFormateado(Campo, 4);
        // Loan deliveries take precedence over the supplier flag. Their empty letter makes
        // buscaCodigo leave out the HABILITADOPARA condition.
        const QString letra = lado.mEnComodato          ? QString()
                              : lado.mEsCuentaProveedor ? QStringLiteral("C")
                                                        : QStringLiteral("V");
        // Blankness is tested on the typed text, not on the formatted code, and a blank entry is
        // refused without a query.
        hallado = !Campo.trimmed().isEmpty() && buscaCodigo(Tag, columna, codigo, letra, false, LrcsTemp);
        if (!hallado) {
            r.lHayError = true;
            r.Mensaje =
                QStringLiteral("El campo Seleccionado para la Tabla ") + Tag + QStringLiteral(" no existe");
            return r;
        }
    } else if (lado.mDebitosProveedores && igual(Tag, "V_TA_MOTIVOVTA")) {
        // Both the table and its key column are replaced here, so the column worked out from DtF
        // plays no part in this branch.
        hallado = buscaCodigo(QStringLiteral("V_TA_MOTIVOCPRA"), QStringLiteral("IDMOTIVOCPRA"),
                              sinBlancosFinales(Campo), QString(), true, LrcsTemp);
        if (!hallado) {
            if (!Campo.trimmed().isEmpty()) {
                r.lHayError = true;
                r.Mensaje = QStringLiteral("El Código informado para el Campo: IdMotivoCpra  no existe");
            }
            return r;
        }
    } else {
        hallado = buscaCodigo(Tag, columna, sinBlancosFinales(Campo), QString(), true, LrcsTemp);
        if (!hallado) {
            if (!Campo.trimmed().isEmpty()) {
                r.lHayError = true;
                r.Mensaje = QStringLiteral("El Código informado para el Campo: ") + DtF +
                            QStringLiteral(" no existe");
            }
            return r;
        }
    }
    // The description is only informative: if it cannot be read, the code stays accepted and the
    // tooltip stays empty.
    sinError([&] { r.ToolTipText = LrcsTemp.Fields(QStringLiteral("Descripcion")).Value().textoNoNulo(); });
    return r;
}

ResultadoDatosUsuario DatosUsuario(const QString &usuario, DerechosUsuario &d, QString &gCaja)
{
    ResultadoDatosUsuario r;
    ADODB::Recordset rs;
    bool hallado = false;
    // hallado is set last inside the guarded step, so a failing query follows the same path as a
    // user without a row.
    sinError([&] {
        QString sql = QStringLiteral("SELECT * FROM TA_USUARIOS WHERE NOMBRE = ?");
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(usuario)});
        hallado = rs.State() == ADODB::adStateOpen && !rs.Eof();
    });
    if (!hallado) {
        // A user the table does not know gets none of the price, quantity, discount and surcharge
        // rights: a deleted or mistyped user must not gain what a stored row would have denied.
        r.BotonUsuarioHabilitado = false;
        r.ToolTipUsuario = QStringLiteral("Usuario: ") + usuario + QStringLiteral("(Inexistente)");
        d.mModificaPrecio = d.mCantidadNegativa = d.mPermiteDescuentos = d.mPermiteRecargos = false;
        ModGlobal::AgregaLineaLog(
            ModGlobal::ArchivoLogErrores(),
            ModGlobal::LineaLogErrores(QDateTime::currentDateTime(), QStringLiteral("DatosUsuario"),
                                       QStringLiteral("El usuario ") + usuario +
                                           QStringLiteral(" no tiene fila en TA_USUARIOS: se le niegan "
                                                          "los permisos de precios, cantidades negativas, "
                                                          "descuentos y recargos"),
                                       QString()));
        return r;
    }
    r.existe = true;
    r.ToolTipUsuario = QStringLiteral("Usuario: ") + usuario;
    auto campo = [&](const char *nombre) { return rs.Fields(QString::fromLatin1(nombre)).Value(); };
    // Null and true grant the right, and false denies it. When the column cannot be read, the
    // assignment is not reached and the right keeps the value it came in with.
    auto derecho = [&](const char *nombre, bool &destino) {
        sinError([&] {
            const Valor v = campo(nombre);
            destino = v.esNull() || v.CBool();
        });
    };
    sinError([&] { d.mIdVendedorUsuario = campo("IdVendedor").textoNoNulo(); });
    derecho("V_ModificaPrecio", d.mModificaPrecio);
    derecho("V_CantidadNegativa", d.mCantidadNegativa);
    derecho("V_Descuentos", d.mPermiteDescuentos);
    derecho("V_Recargos", d.mPermiteRecargos);
    sinError([&] { gCaja = campo("IdCaja").textoNoNulo(); });
    derecho("V_ModificaArtLuegoDeCargado", d.mEditaGrillaArticulos);
    sinError([&] { r.IdDeposito = campo("IdDeposito").textoNoNulo().trimmed(); });
    // Unlike the rights above, a Null here grants nothing: the optional stays unset.
    sinError([&] {
        const Valor v = campo("V_Abrircajon");
        if (!v.esNull())
            r.AbrirCajon = v.CBool();
    });
    // Only the test trims; a desk that was read keeps its padding. The default also applies when
    // the read failed and gCaja came in empty.
    if (gCaja.trimmed().isEmpty())
        gCaja = QStringLiteral("   1");
    return r;
}

AccionTecla AccionDeTecla(int KeyCode, int Shift, bool busqueda1Visible, bool busqueda2Visible,
                          const std::function<bool(int)> &exitKey)
{
    // The comparison is exact, so Shift with Ctrl (3) does not cycle the tabs. This test comes
    // before the function keys, so a key that exitKey accepts cycles even if it is listed below.
    if (Shift == 1 && exitKey && exitKey(KeyCode))
        return AccionTecla::CicloPestanas;
    switch (KeyCode) {
    case TeclasVB::TeclaF6:
    case TeclasVB::TeclaF7:
    case TeclasVB::TeclaF8:
    case TeclasVB::TeclaF9:
    case TeclasVB::TeclaF12:
    case TeclasVB::TeclaF2:
        return AccionTecla::Ninguna;
    case TeclasVB::TeclaF11:
        // F11 is held back only when plain or with Shift. With Ctrl or Alt it falls through to the
        // search box tests like any other key.
        if (Shift == 0 || Shift == 1)
            return AccionTecla::Ninguna;
        break;
    default:
        break;
    }
    if (!busqueda1Visible && !busqueda2Visible)
        return AccionTecla::BarraComandos;
    // When both boxes are open, the header one wins. Key 116 with only the second box visible
    // gives F5Linea.
    if (KeyCode == TeclasVB::TeclaF5)
        return busqueda1Visible ? AccionTecla::F5Encabezado : AccionTecla::F5Linea;
    return AccionTecla::Ninguna;
}

std::int16_t CodigoTecla(int key)
{
    const int codigo = TeclasVB::Codigo(key);
    // Half-open range of twelve codes: 112 up to, but not including, 124.
    const bool funcion = codigo >= TeclasVB::TeclaF1 && codigo < TeclasVB::TeclaF1 + 12;
    if (funcion || codigo == TeclasVB::TeclaEscape || TeclasVB::DeMovimiento(key) != 0)
        return std::int16_t(codigo);
    return 0;
}

int SiguientePestanaVisible(int actual, const std::array<bool, 3> &visible)
{
    for (int paso = 1; paso <= 3; ++paso) {
        // Any negative actual counts as -1, so the search starts at tab 0. From tab 2 the first
        // step gives 3 % 3 = 0. The third step returns to the starting tab, so the only visible
        // tab is its own successor.
        const int t = ((actual < 0 ? -1 : actual) + paso) % 3;
        if (visible[std::size_t(t)])
            return t;
    }
    return -1;
}

bool QueryUnload(const PasosCierre &p, bool modoSilencioso, bool pLlamadaInterna)
{
    auto correr = [](const std::function<void()> &f) {
        if (f)
            sinError(f);
    };
    correr(p.DescargaDisplayFE);
    if (modoSilencioso) {
        correr(p.Inicializa);
        correr(p.Unload);
    } else {
        correr(p.Cerrar);
    }
    bool hayError = false;
    // The flag is read after the steps above because the closing command may set it. If reading it
    // fails, it counts as no error and the close goes on.
    sinError([&] { hayError = p.HayError && p.HayError(); });
    // Returning here also skips TerminaPrograma, so a cancelled close never ends the program.
    if (hayError)
        return true;
    if (!pLlamadaInterna && !modoSilencioso)
        correr(p.TerminaPrograma);
    return false;
}

void Activar(const PasosActivacion &p, bool &mValidarCuentaAlActivar)
{
    auto correr = [](const std::function<void()> &f) {
        if (f)
            sinError(f);
    };
    bool info = false;
    sinError([&] { info = p.InfoMarcado && p.InfoMarcado(); });
    if (info)
        correr(p.InicializaDatosImagen);
    correr(p.DatosEmpresaPantalla);
    bool seguir = false;
    // The remaining steps need a non-blank account and the TPV mode. A missing hook or an error in
    // either test stops the activation here, with mValidarCuentaAlActivar still pending for a
    // later one.
    sinError([&] {
        seguir = p.Cuenta && !p.Cuenta().trimmed().isEmpty() && p.EsModoTrabajoTPV && p.EsModoTrabajoTPV();
    });
    if (!seguir)
        return;
    correr(p.LimpioPantalla);
    correr(p.DetalleAplicacion);
    if (mValidarCuentaAlActivar) {
        // Cleared before the step runs, so neither a failure in it nor an activation nested inside
        // it validates the account again.
        mValidarCuentaAlActivar = false;
        correr(p.ValidaCuenta);
    }
    // Last on purpose: ValidaCuenta moves the focus into the account field, and this step takes it
    // to the bar code entry.
    correr(p.FocoCodigoBarra);
}

QString MensajeCantidadItems(const std::array<QString, 3> &captions,
                             const std::array<std::int32_t, 3> &cantidades)
{
    QString m = QStringLiteral("Detalle de la Cantidad de Item's según Sección\r\n\r\n");
    for (std::size_t i = 0; i < 3; ++i)
        m += captions[i] + QStringLiteral(": ") + QString::number(cantidades[i]) + QString(50, u' ') +
             QStringLiteral("\r\n");
    return m;
}

bool GuardaBotonImpresion(int Index, int Value, const QString &gSeccionIni, const QString &fntc,
                          const EscritorIni &escribir)
{
    QString sufijo;
    if (Index == 1)
        sufijo = QStringLiteral("ImpresionVadoza");
    else if (Index == 5)
        sufijo = QStringLiteral("MensajeVadoza");
    else
        return false;
    if (escribir)
        escribir(QStringLiteral("HB316lk.INI"), gSeccionIni + sufijo, fntc, QString::number(Value));
    return true;
}

} // namespace Ventas
