// Module ast: whether a document's letter and number may stand for its type and point of sale, against
// the books of the type; picks the current book.

#include "document/numeracion/ast.h"
#include "document/numeracion/ast_interno.h"
#include "document/servicios/clscmncptes_interno.h"

#include "platform/regional.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <optional>

using namespace AstInterno;

namespace {

// A number of a bound: nullopt for a null, which passes no comparison.
std::optional<double> limiteNumero(const Valor &v)
{
    if (v.esNull())
        return std::nullopt;
    return numeroDe(v);
}

// A row marked as numbered outside: a non-null Externo whose text reads true.
bool externo(const Valor &v)
{
    return !v.esNull() && ModGlobal::TextoABooleano(v.textoNoNulo(), true);
}

// Both bounds 0 and the operator may change the number: any number stands.
bool libre(ADODB::Recordset &rs, const QString &L)
{
    const std::optional<double> desde = limiteNumero(rs.Fields(L + QStringLiteral("_NRO_DESDE")).Value());
    const std::optional<double> hasta = limiteNumero(rs.Fields(L + QStringLiteral("_NRO_HASTA")).Value());
    return desde && hasta && *desde == 0 && *hasta == 0 &&
           ModGlobal::TextoABooleano(rs.Fields(QStringLiteral("Modificanumeracion")).Value().textoNoNulo(),
                                     true);
}

// The expiry of the letter's range is before the document's date (both read as days).
bool vencida(const Valor &vence, const QString &fecha)
{
    const std::optional<QDateTime> f = Regional::leerFecha(fecha.trimmed());
    if (!f)
        return false;
    return vence.CDate().date() < f->date();
}

} // namespace

namespace AstInterno {

bool filaDelLibro(ADODB::Recordset &rs, int talonario)
{
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const Valor v = rs.Fields(QStringLiteral("Talonario")).Value();
        if (!v.esNull() && numeroDe(v) == talonario)
            return true;
    }
    return false;
}

} // namespace AstInterno

namespace AstInterno {

QString externoDelTipo()
{
    return QStringLiteral(
        "(SELECT TOP 1 EXTERNO FROM V_TA_CPTE with(nolock)  WHERE LTRIM(RTRIM(CODIGO)) = ?)");
}

} // namespace AstInterno

namespace {

// Whether the rows the allocation read under its lock tell each book's point of sale for letter L as
// the validation's own read compares it (a number, or none).
bool puntosNumericos(ADODB::Recordset &rs, const QString &L)
{
    const QString columna = L + QStringLiteral("_SUC_DEFAULT");
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const Valor v = rs.Fields(columna).Value();
        if (!v.esNull() && v.esTexto())
            return false;
    }
    rs.MoveFirst();
    return true;
}

// The columns of a book row the validation reads for letter L.
QString columnasLibro(const QString &L)
{
    return QStringLiteral("Talonario, Externo, Modificanumeracion, ") + L + QStringLiteral("_NRO_DESDE, ") +
           L + QStringLiteral("_NRO_HASTA, Vence") + L;
}

// The validation; with soloLibro it ends once the current book is picked and says nothing of the
// number (what the recording of a used number needs of it).
bool validar(const QString &TC, const QString &Sucursal, const QString &Numero, QString &Letra,
             QString &Mensaje, const QString &Fecha, DB_Dll &db, bool soloLibro,
             ADODB::Recordset *libros = nullptr, std::shared_ptr<ADODB::Recordset> *bloqueados = nullptr)
{
    const double valor = Valor::Val(Numero);
    const bool positivo = valor > 0;

    if (!Letra.trimmed().isEmpty() && !letraValida(Letra)) {
        Mensaje = QStringLiteral(" La letra Informada no es Valida, la misma debe ser A,B,C,E,R,X,M");
        return false;
    }
    if (Letra.isEmpty() || Letra.trimmed().isEmpty())
        Letra = QStringLiteral("X");
    const QString L = Letra.trimmed();
    const QString codigo = ToziJix2::CodigoTipoComprobante(TC);

    // The books of the point of sale: the last one whose range holds the number becomes current.
    // One statement reads every book of the type, marking those of the point of sale; the current
    // book's row is then found among them.
    // Choosing the book of a number the allocation took in this transaction, the rows it read under
    // its lock are those rows (in book order), and the point of sale is compared here.
    std::shared_ptr<ADODB::Recordset> memoria;
    if (soloLibro && libros && bloqueados) {
        memoria = librosBloqueados(codigo, db);
        if (memoria && !puntosNumericos(*memoria, L))
            memoria.reset();
    }
    ADODB::Recordset propio;
    ADODB::Recordset &rs = memoria ? *memoria : libros ? *libros : propio;
    bool paradaExterna = false;
    if (memoria) {
        *bloqueados = memoria;
    } else {
        QString sql = QStringLiteral("Select ") + columnasLibro(L) + QStringLiteral(", ") + L +
                      QStringLiteral("_SUC_DEFAULT, ") + L +
                      QStringLiteral("_ULTIMO_NRO, Sistema, CASE WHEN ") + L +
                      QStringLiteral("_SUC_DEFAULT = ") + numeroSql(Sucursal) +
                      QStringLiteral(" THEN 1 ELSE 0 END AS KD_DEL_PUNTO, ") + externoDelTipo() +
                      QStringLiteral(" AS KD_EXTERNO from v_ta_cpte  with(nolock)  where codigo = ?");
        db.AbrirRecordsetConParametros(sql, rs, {Valor(codigo.trimmed()), Valor(codigo)});
    }
    const auto delPunto = [&] {
        if (!memoria)
            return rs.Fields(QStringLiteral("KD_DEL_PUNTO")).Value().CInt() == 1;
        const Valor v = rs.Fields(L + QStringLiteral("_SUC_DEFAULT")).Value();
        return !v.esNull() && numeroDe(v) == Valor::Val(numeroSql(Sucursal));
    };

    // Whether the type is numbered outside, as the first row of the type says (read on its own when
    // the type has no book of this code).
    QString textoExterno;
    if (rs.State() != ADODB::adStateClosed && !rs.Eof()) {
        textoExterno = ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("KD_EXTERNO")).Value()).textoNoNulo();
    } else {
        ADODB::Recordset externoRs;
        QString consulta = QStringLiteral("SELECT ") + externoDelTipo() + QStringLiteral(" AS EXTERNO");
        db.AbrirRecordsetConParametros(consulta, externoRs, {Valor(codigo.trimmed())});
        if (externoRs.State() != ADODB::adStateClosed && !externoRs.Bof())
            textoExterno =
                ToziJix2::ValorNoNulo(externoRs.Fields(QStringLiteral("EXTERNO")).Value()).textoNoNulo();
        db.CierraRecordset(externoRs);
    }
    if (!textoExterno.isEmpty() && ModGlobal::TextoABooleano(textoExterno, true)) {
        db.CierraRecordset(rs);
        if (esUno(TC, {"FCC", "NDC", "NCC"}) && esUno(L, {"R", "X"}))
            return false;
        Mensaje.clear();
        return true;
    }

    const bool leidos = rs.State() != ADODB::adStateClosed;
    for (; leidos && !rs.Eof(); rs.MoveNext()) {
        if (!delPunto())
            continue;
        const bool esExterna = externo(rs.Fields(QStringLiteral("Externo")).Value());
        if (esExterna || libre(rs, L)) {
            paradaExterna = esExterna;
            break;
        }
        const std::optional<double> desde = limiteNumero(rs.Fields(L + QStringLiteral("_NRO_DESDE")).Value());
        const std::optional<double> hasta = limiteNumero(rs.Fields(L + QStringLiteral("_NRO_HASTA")).Value());
        if (desde && hasta && *desde <= valor && valor <= *hasta)
            ast::gTalonarioActual = rs.Fields(QStringLiteral("Talonario")).Value().CInt();
    }
    if (soloLibro) {
        if (!libros && !memoria)
            db.CierraRecordset(rs);
        return true;
    }
    const QString libro = QString::number(ast::gTalonarioActual);

    if (!leidos || !filaDelLibro(rs, ast::gTalonarioActual)) {
        db.CierraRecordset(rs);
        Mensaje = QStringLiteral("Debe configurar la numeracioN de Comprobantes");
        return false;
    }
    if (paradaExterna || libre(rs, L)) {
        db.CierraRecordset(rs);
        Mensaje.clear();
        return true;
    }

    bool resultado = positivo;
    bool seguir = positivo;
    const Valor vence = rs.Fields(QStringLiteral("Vence") + L).Value();
    if (!Fecha.isEmpty() && !vence.textoNoNulo().trimmed().isEmpty() && vencida(vence, Fecha)) {
        Mensaje = QStringLiteral("El rango de numeracion del comprobante ") + TC +
                  QStringLiteral(" Control nro: ") + libro +
                  QStringLiteral(
                      " se encuenta vencida...! Debe dar de alta un nuevo talonario para el comprobante ") +
                  TC;
        resultado = false;
        seguir = false;
    }
    const QString valorTexto = QString::number(valor, 'g', 15);
    if (seguir) {
        const Valor desde = rs.Fields(L + QStringLiteral("_NRO_DESDE")).Value();
        const std::optional<double> d = limiteNumero(desde);
        if (d && valor < *d) {
            Mensaje += CR + QStringLiteral("El Nomero de comprobante (") + valorTexto +
                       QStringLiteral(") no respeta el parametro NRO DESDE del comprobante (") +
                       desde.textoNoNulo() + QStringLiteral(") , Nro de Control: ") + libro;
            resultado = false;
            seguir = false;
        }
    }
    if (seguir) {
        const Valor hasta = rs.Fields(L + QStringLiteral("_NRO_HASTA")).Value();
        const std::optional<double> h = limiteNumero(hasta);
        if (h && valor > *h) {
            Mensaje += CR + QStringLiteral("El Nomero de comprobante (") + valorTexto +
                       QStringLiteral(") no respeta el parametro NRO HASTA del comprobante (") +
                       hasta.textoNoNulo() + QStringLiteral(") , Nro de Control: ") + libro;
            resultado = false;
        }
    }
    db.CierraRecordset(rs);
    Mensaje += CR + QString(CR) +
               QStringLiteral("Verifique los datos desde la TABLA DE COMPROBANTES y vuelta a Intentarlo");
    if (resultado)
        Mensaje.clear();
    return resultado;
}

} // namespace

namespace AstInterno {

void eligeLibro(const QString &TC, const QString &Sucursal, const QString &Numero, QString &Letra, DB_Dll &db,
                ADODB::Recordset *libros, std::shared_ptr<ADODB::Recordset> *bloqueados)
{
    QString mensaje;
    validar(TC, Sucursal, Numero, Letra, mensaje, QString(), db, true, libros, bloqueados);
}

} // namespace AstInterno

namespace ast {

bool ValidaNumeroComprobante(const QString &TC, const QString &Sucursal, const QString &Numero,
                             QString &Letra, QString &Mensaje, const QString &Fecha, DB_Dll &db)
{
    return validar(TC, Sucursal, Numero, Letra, Mensaje, Fecha, db, false);
}

} // namespace ast
