// Module ast: the document books of a type and the choice of the book that numbers the next
// document, the current book, and the used-up message of the books.

#include "document/numeracion/ast.h"
#include "document/numeracion/ast_interno.h"
#include "document/servicios/clscmncptes_interno.h"
#include "platform/textos.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/estado_global.h"
#include "platform/regional.h"
#include "platform/ui/dialogos.h"
#include "util/constructores.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <cmath>
#include <optional>

namespace ast {

KD_GLOBAL(std::int16_t, gTalonarioActual, 0);

} // namespace ast

namespace {

// Set by the program at start from its configuration; none at the start (each test's start too).
KD_GLOBAL(std::optional<QString>, g_programaMovimientosStock);
constexpr const char *GanchoMovimientosStock = "ast::ProgramaMovimientosStock";
KD_GANCHO(GanchoMovimientosStock, [] { return g_programaMovimientosStock.has_value(); });

// The run is the suite's stock-movements program.
bool esProgramaMovimientosStock()
{
    const QString programa = ast::ProgramaMovimientosStock().trimmed();
    return !programa.isEmpty() && ToziJix2::NombreEjecutable().compare(programa, Qt::CaseInsensitive) == 0;
}

// The date of a document as the caller writes it, for the expiry test of a book.
std::optional<QDateTime> fechaDocumento(const QString &fecha)
{
    return Regional::leerFecha(fecha.trimmed());
}

// The date is after the expiry of the book's letter. A date that does not read as one is not tested.
bool vencido(const QString &fecha, const Valor &vence)
{
    const std::optional<QDateTime> f = fechaDocumento(fecha);
    if (!f)
        return false;
    const QDateTime limite = vence.CDate();
    return *f > limite;
}

} // namespace

namespace AstInterno {

bool esUno(const QString &tc, std::initializer_list<const char *> codigos)
{
    return Textos::unoDeRecortado(tc, codigos);
}

double numeroDe(const Valor &v)
{
    if (v.esNull() || v.esEmpty())
        return 0;
    if (v.esTexto())
        return Valor::Val(v.texto());
    return v.CDbl();
}

QString conCeros(double n, int ancho)
{
    const qint64 entero = std::llround(n);
    const QString digitos = QString::number(entero < 0 ? -entero : entero).rightJustified(ancho, u'0');
    return entero < 0 ? u'-' + digitos : digitos;
}

QString siguienteNumero(double ultimo, const QString &TC)
{
    const double siguiente = std::floor(ultimo) + 1;
    if (siguiente > UltimoNumeroSerie) {
        ast::AvisoTalonariosUtilizados(TC);
        return QString();
    }
    return conCeros(siguiente, 8);
}

QString numeroSql(const QString &texto)
{
    try {
        return QString::number(Valor::Val(texto), 'g', 15);
    } catch (const ErrorVB &) {
        return QStringLiteral("0"); // beyond any number: no point of sale
    }
}

namespace {
SinDialogos *g_sinDialogos = nullptr;
KD_REINICIO(g_sinDialogos, [] { g_sinDialogos = nullptr; });
} // namespace

SinDialogos::SinDialogos() : m_anterior(g_sinDialogos)
{
    g_sinDialogos = this;
}

SinDialogos::~SinDialogos()
{
    g_sinDialogos = m_anterior;
}

bool SinDialogos::activo()
{
    return g_sinDialogos != nullptr;
}

void SinDialogos::notarAgotados()
{
    if (g_sinDialogos)
        g_sinDialogos->m_agotados = true;
}

void SinDialogos::notarError(const ErrorVB &e)
{
    if (g_sinDialogos && !g_sinDialogos->m_error)
        g_sinDialogos->m_error = e;
}

ModGlobal::TrampaErrores trampa(const QString &rutina, DB_Dll &db)
{
    ModGlobal::TrampaErrores t(rutina, [&db](const ErrorVB &e, const std::optional<QString> &r) {
        if (SinDialogos::activo()) {
            SinDialogos::notarError(e);
            return int(vbAbort);
        }
        return int(db.TratamientoErrores(e, std::nullopt, r));
    });
    t.transaccionAbierta(db.gCnn());
    return t;
}

bool letraValida(const QString &letra)
{
    return ast::LetraDeTalonario(letra);
}

} // namespace AstInterno

namespace ast {

using namespace AstInterno;

bool LetraDeTalonario(const QString &letra)
{
    return esUno(letra, {"A", "B", "C", "E", "R", "X", "M"});
}

QString ProgramaMovimientosStock()
{
    if (!g_programaMovimientosStock) {
        EstadoGlobal::faltaGancho(GanchoMovimientosStock);
        return {};
    }
    return *g_programaMovimientosStock;
}

void FijarProgramaMovimientosStock(const QString &nombre)
{
    g_programaMovimientosStock = nombre;
}

void AvisoTalonariosUtilizados(const QString &TC)
{
    if (esProgramaMovimientosStock())
        return;
    if (SinDialogos::activo()) {
        SinDialogos::notarAgotados();
        return;
    }
    Dialogos::MsgBox(QStringLiteral("Todos los talonarios del comprobante ") + TC +
                         QStringLiteral(" se encuentran utilizados, debe dar de alta un nuevo talonario "
                                        "para el comprobante ") +
                         TC,
                     vbOKOnly);
}

void Obtener_Nro_Comprobante_Contable(const QString &TC, QString &Sucursal, QString &Numero, QString &Letra,
                                      bool &ModificaNumeracion, const QString &Fecha, const QString &UNegocio,
                                      QString &NroHasta, DB_Dll &db)
{
    eleccionLibro(TC, Sucursal, Numero, Letra, ModificaNumeracion, Fecha, UNegocio, NroHasta, db, nullptr);
}

} // namespace ast

namespace AstInterno {

QString columnasEleccion()
{
    // Made once: every allocation reads it.
    static const QString columnas = [] {
        QString c = QStringLiteral("TALONARIO, LETRAS, MODIFICANUMERACION");
        for (const char *l : {"A", "B", "C", "E", "R", "X", "M"})
            c += QStringLiteral(", %1_ULTIMO_NRO, %1_NRO_HASTA, %1_SUC_DEFAULT, VENCE%1")
                     .arg(QLatin1String(l));
        return c;
    }();
    return columnas;
}

void eleccionLibro(const QString &TC, QString &Sucursal, QString &Numero, QString &Letra,
                   bool &ModificaNumeracion, const QString &Fecha, const QString &UNegocio, QString &NroHasta,
                   DB_Dll &db, ADODB::Recordset *libros)
{
    using namespace ast;
    ADODB::Recordset rs;
    // The candidate books: the caller's rows when it read them already, otherwise read here.
    ADODB::Recordset *candidatos = &rs;
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("Obtener_Nro_Comprobante_Contable"), db);
    const QString codigo = ToziJix2::CodigoTipoComprobante(TC);
    QString condicion;
    QList<Valor> valoresCondicion;

    // The user's own point of sale and letter for work orders, invoices and notes.
    t.paso([&] {
        if (!esUno(TC, {"OT", "FC", "NC", "ND"}) || !Sucursal.trimmed().isEmpty())
            return;
        ADODB::Recordset usuario;
        QString sql =
            QStringLiteral("SELECT * FROM TA_USUARIOS with(nolock)  WHERE LTRIM(RTRIM(Nombre)) = ?");
        db.AbrirRecordsetConParametros(sql, usuario, {Valor(ModGlobal::gUsuarioLogeado)});
        if (usuario.State() != ADODB::adStateClosed && !usuario.Eof()) {
            const QString sucot = usuario.Fields(QStringLiteral("sucot")).Value().textoNoNulo().trimmed();
            if (!sucot.isEmpty() && sucot != u"0000") {
                Sucursal = u'*' + sucot;
                const QString letot = usuario.Fields(QStringLiteral("letot")).Value().textoNoNulo();
                if (!letot.trimmed().isEmpty())
                    Letra = letot;
            }
        }
        db.CierraRecordset(usuario);
    });
    t.paso([&] {
        if (Letra.trimmed().isEmpty())
            Letra = QStringLiteral("X");
    });
    // A leading "*" narrows the books to those that issue the letter, or (in its place) to those of
    // the point of sale when the type has any.
    t.paso([&] {
        if (Letra.trimmed().size() > 1 && Letra.startsWith(u'*')) {
            Letra = Letra.mid(1);
            condicion = QStringLiteral(" AND (LETRAs LIKE ?") + DB_Dll::EscapeLike + QStringLiteral(") ");
            valoresCondicion = {Valor(u'%' + DB_Dll::TextoParaLike(Letra) + u'%')};
        }
    });
    t.paso([&] {
        if (Sucursal.trimmed().size() > 1 && Sucursal.startsWith(u'*')) {
            Sucursal = Sucursal.mid(1);
            condicion = QStringLiteral(" AND A_SUC_DEFAULT = ") + numeroSql(Sucursal);
            valoresCondicion.clear();
            QString sql = QStringLiteral("SELECT * FROM V_TA_CPTE  WHERE CODIGO = ? ") + condicion;
            db.AbrirRecordsetConParametros(sql, rs, {Valor(codigo)});
            if (rs.Eof())
                condicion.clear();
        }
    });
    if (t.abandonada())
        return;

    // The candidate books: those of the unit before those without unit (empty or null), each group by
    // book number. The order is written out so that no engine's place for nulls decides it. Only the
    // columns the choice reads, for every letter (a book may give its own).
    bool hayFilas = false;
    t.paso([&] {
        if (libros && UNegocio.trimmed().isEmpty() && condicion.isEmpty()) {
            // The rows of every book of the type, in book order: what the statement below reads.
            db.CierraRecordset(rs);
            candidatos = libros;
            candidatos->MoveFirst();
            hayFilas = !candidatos->Eof();
            return;
        }
        const QString columnas = columnasEleccion();
        QString sql;
        QList<Valor> valores{Valor(codigo)};
        if (UNegocio.trimmed().isEmpty()) {
            sql = QStringLiteral("SELECT ") + columnas +
                  QStringLiteral(" FROM V_TA_CPTE   WHERE CODIGO = ?") + condicion +
                  QStringLiteral(" ORDER BY TALONARIO");
        } else {
            sql = QStringLiteral("SELECT ") + columnas +
                  QStringLiteral(" FROM V_TA_CPTE WHERE  CODIGO = ? AND (UNEGOCIO = ? OR (UNEGOCIO = '' OR "
                                 "UNEGOCIO is null) ) ") +
                  condicion +
                  QStringLiteral("  ORDER BY CASE WHEN UNEGOCIO IS NULL OR UNEGOCIO = '' THEN 1 ELSE 0 END, "
                                 "TALONARIO");
            valores << Valor(ToziJix2::CodigoFormateado(UNegocio, 4));
        }
        valores << valoresCondicion;
        db.AbrirRecordsetConParametros(sql, rs, valores);
        hayFilas = !rs.Eof();
        if (!hayFilas && !UNegocio.trimmed().isEmpty()) {
            sql = QStringLiteral("SELECT ") + columnas +
                  QStringLiteral(" FROM V_TA_CPTE  WHERE CODIGO = ? ORDER BY TALONARIO");
            db.AbrirRecordsetConParametros(sql, rs, {Valor(codigo)});
            hayFilas = !rs.Eof();
        }
    });
    if (t.abandonada())
        return;
    if (!hayFilas) {
        Sucursal = QStringLiteral("1");
        Numero = QStringLiteral("1");
        Letra = QStringLiteral("X");
        db.CierraRecordset(rs);
        return;
    }

    const bool filtraSucursal = esUno(TC, {"FP", "FC", "NC", "ND", "OT", "PR"});
    bool utilizados = false;
    bool aceptado = false;
    QString sucursalRespaldo, numeroRespaldo;
    bool fin = false;
    while (!fin) {
        QString L;
        bool saltar = false;
        // A book that does not issue the letter gives its first letter (a null list issues every
        // letter); a work order keeps its letter.
        t.paso([&] {
            const Valor letras = candidatos->Fields(QStringLiteral("Letras")).Value();
            if (letras.esNull() || esUno(TC, {"OT"}))
                return;
            const QString lista = letras.textoNoNulo();
            if (!lista.contains(Letra.trimmed(), Qt::CaseInsensitive))
                Letra = lista.left(1);
        });
        t.paso([&] {
            if (Letra.trimmed().isEmpty())
                Letra = QStringLiteral("X");
            L = Letra.trimmed();
        });
        Valor ultimo, hasta;
        t.paso([&] {
            ultimo = candidatos->Fields(L + QStringLiteral("_ULTIMO_NRO")).Value();
            hasta = candidatos->Fields(L + QStringLiteral("_NRO_HASTA")).Value();
            if (ultimo.esNull() || hasta.esNull() || numeroDe(ultimo) >= numeroDe(hasta)) {
                utilizados = true;
                saltar = true;
            }
        });
        if (!saltar)
            t.paso([&] {
                if (Fecha.isEmpty())
                    return;
                const Valor vence = candidatos->Fields(QStringLiteral("Vence") + L).Value();
                if (!vence.textoNoNulo().trimmed().isEmpty() && vencido(Fecha, vence))
                    saltar = true;
            });
        double sucursalLibro = 0;
        if (!saltar)
            t.paso([&] {
                sucursalLibro = numeroDe(candidatos->Fields(L + QStringLiteral("_SUC_DEFAULT")).Value());
                sucursalRespaldo = conCeros(sucursalLibro, 4);
                const double n = numeroDe(ultimo);
                numeroRespaldo = n == 0 ? QStringLiteral("00000001") : conCeros(n, 8);
            });
        if (!saltar)
            t.paso([&] {
                if (filtraSucursal && !Sucursal.trimmed().isEmpty() && sucursalLibro != Valor::Val(Sucursal))
                    saltar = true;
            });
        if (!saltar)
            t.paso([&] {
                const std::int16_t talonario = candidatos->Fields(QStringLiteral("Talonario")).Value().CInt();
                const bool modifica = ModGlobal::TextoABooleano(
                    candidatos->Fields(QStringLiteral("Modificanumeracion")).Value().textoNoNulo(), true);
                const QString hastaTexto = conCeros(numeroDe(hasta), 8);
                Sucursal = sucursalRespaldo;
                Numero = numeroRespaldo;
                NroHasta = hastaTexto;
                gTalonarioActual = talonario;
                ModificaNumeracion = modifica;
                utilizados = false;
                aceptado = true;
            });
        if (t.abandonada())
            return;
        if (aceptado)
            break;
        // A step that cannot move on ends the loop.
        fin = true;
        t.paso([&] {
            candidatos->MoveNext();
            fin = candidatos->Eof();
        });
        if (t.abandonada())
            return;
    }

    t.paso([&] {
        Letra = Letra.trimmed();
        if (Numero.isEmpty()) {
            Sucursal = sucursalRespaldo;
            Numero = numeroRespaldo;
        }
    });
    if (t.abandonada())
        return;
    if (utilizados)
        AvisoTalonariosUtilizados(TC);
    t.paso([&] { db.CierraRecordset(rs); });
}

} // namespace AstInterno
