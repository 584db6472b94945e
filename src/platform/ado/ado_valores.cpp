// The values and fields of results: the conversions between the engines' values and Valor, and
// the fields of the rows a statement returns.

#include "platform/ado/ado_interno.h"

#include <optional>
#include <QDateTime>
#include <QHash>
#include <QSqlField>
#include <QSqlRecord>

namespace ADODB::interno {

namespace {

// A local date and time. Building a local QDateTime asks the operating system for the zone's
// offset on every call, which dominates reading a result with dates; the offset of each day is
// asked once and the value carries it as a fixed offset (the same instant, fields and text).
QDateTime fechaLocal(const QDate &fecha, const QTime &hora)
{
    thread_local QHash<qint64, int> desplazamientos;
    const qint64 dia = fecha.toJulianDay();
    auto it = desplazamientos.constFind(dia);
    if (it == desplazamientos.constEnd()) {
        if (desplazamientos.size() > 4096)
            desplazamientos.clear();
        it = desplazamientos.insert(dia, QDateTime(fecha, QTime(12, 0)).offsetFromUtc());
    }
    return QDateTime(fecha, hora, Qt::OffsetFromUTC, *it);
}

} // namespace

// Fast reading of the ISO text SQLite keeps dates in: yyyy-MM-dd[ HH:mm[:ss[.zzz]]] (or a "T").
std::optional<QDateTime> leerFechaIso(const QString &s)
{
    const int n = int(s.size());
    auto dig = [&](int i, int cuantos, int &v) {
        if (i + cuantos > n)
            return false;
        v = 0;
        for (int k = 0; k < cuantos; ++k) {
            const char16_t c = s[i + k].unicode();
            if (c < u'0' || c > u'9')
                return false;
            v = v * 10 + (c - u'0');
        }
        return true;
    };
    int a, m, d, h = 0, mi = 0, se = 0, ms = 0;
    if (n < 10 || !dig(0, 4, a) || s[4] != u'-' || !dig(5, 2, m) || s[7] != u'-' || !dig(8, 2, d))
        return std::nullopt;
    if (n > 10) {
        if ((s[10] != u' ' && s[10] != u'T') || !dig(11, 2, h) || n < 16 || s[13] != u':' || !dig(14, 2, mi))
            return std::nullopt;
        if (n > 16) {
            if (s[16] != u':' || !dig(17, 2, se))
                return std::nullopt;
            if (n > 19 && s[19] == u'.') {
                int frac = 0, digitos = 0;
                for (int i = 20; i < n && s[i].unicode() >= u'0' && s[i].unicode() <= u'9'; ++i, ++digitos)
                    if (digitos < 3)
                        frac = frac * 10 + (s[i].unicode() - u'0');
                for (int k = digitos; k < 3; ++k)
                    frac *= 10;
                ms = frac;
            }
        }
    }
    const QDate fecha(a, m, d);
    const QTime hora(h, mi, se, ms);
    if (!fecha.isValid() || !hora.isValid())
        return std::nullopt;
    return fechaLocal(fecha, hora);
}

namespace {

// The field of an expression: the type the engine gives its values, kept as they come.
void campoDeExpresion(Recordset::Campo &c, const QSqlField &f, const Controlador &motor)
{
    SqlDialecto::TipoAdo t;
    switch (f.metaType().id()) {
    case QMetaType::Int:
        t = {adInteger, 4};
        break;
    case QMetaType::LongLong:
        t = {motor.tipoEnteroLargo(), 8};
        break;
    case QMetaType::Double:
        t = {adDouble, 8};
        break;
    case QMetaType::Bool:
        t = {adBoolean, 2};
        break;
    case QMetaType::QDateTime:
        t = {adDBTimeStamp, 16};
        break;
    case QMetaType::QDate:
        t = {adDBDate, 6};
        break;
    case QMetaType::QByteArray:
        t = {adLongVarBinary, 0};
        break;
    default:
        t = {adVarWChar, 0};
        break;
    }
    c.conv = Conv::Ninguna; // keep what the engine returns for each value
    c.tipo = t.tipo;
    c.tamano = t.tamano;
}

} // namespace

Conv conversionDe(int tipo)
{
    switch (tipo) {
    case adBoolean:
        return Conv::Booleano;
    case adCurrency:
        return Conv::Moneda;
    case adDate:
    case adDBDate:
    case adDBTime:
    case adDBTimeStamp:
        return Conv::Fecha;
    case adSmallInt:
    case adTinyInt:
    case adUnsignedTinyInt:
        return Conv::Entero16;
    case adInteger:
        return Conv::Entero32;
    case adBigInt:
        return Conv::Entero64;
    case adDouble:
    case adSingle:
    case adNumeric:
    case adDecimal:
        return Conv::Doble;
    case adChar:
    case adWChar:
    case adVarChar:
    case adVarWChar:
    case adLongVarChar:
    case adLongVarWChar:
    case adBSTR:
        return Conv::Texto;
    default:
        return Conv::Ninguna;
    }
}

Valor convertir(const QVariant &v, Conv c)
{
    if (v.isNull())
        return Valor::Null();
    switch (c) {
    case Conv::Texto:
        if (v.typeId() == QMetaType::QString)
            return Valor(v.toString());
        break;
    case Conv::Booleano:
        if (v.typeId() == QMetaType::Bool)
            return Valor(v.toBool());
        return Valor(v.toLongLong() != 0);
    case Conv::Moneda:
        if (v.typeId() == QMetaType::QString)
            return Valor(Moneda::desdeInvariante(v.toString()));
        if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
            return Valor(Moneda(std::int64_t(v.toLongLong())));
        return Valor(Moneda::desdeDouble(v.toDouble()));
    case Conv::Fecha:
        if (v.typeId() == QMetaType::QDateTime)
            return Valor(v.toDateTime());
        if (v.typeId() == QMetaType::QDate)
            return Valor(fechaLocal(v.toDate(), QTime(0, 0)));
        if (v.typeId() == QMetaType::QString) {
            if (auto f = leerFechaIso(v.toString()))
                return Valor(*f);
            return Valor(v.toString());
        }
        break;
    case Conv::Entero16:
        return Valor(std::int16_t(v.toInt()));
    case Conv::Entero32:
        return Valor(int(v.toLongLong()));
    case Conv::Entero64:
        return Valor(std::int64_t(v.toLongLong()));
    case Conv::Doble:
        if (v.typeId() == QMetaType::QString) {
            bool ok = false;
            const double d = v.toString().toDouble(&ok);
            return ok ? Valor(d) : Valor(v.toString());
        }
        return Valor(v.toDouble());
    case Conv::Ninguna:
        break;
    }
    return Valor::desdeQVariant(v);
}

// The same as convertir() for a cell read straight from the engine, without a QVariant for the
// usual pairs of cell and column type.
Valor convertirCrudo(Controlador::CeldaCruda &c, Conv conv)
{
    using Clase = Controlador::CeldaCruda::Clase;
    switch (c.clase) {
    case Clase::Nulo:
        return Valor::Null();
    case Clase::Texto:
        if (conv == Conv::Texto || conv == Conv::Ninguna)
            return Valor(std::move(c.texto));
        if (conv == Conv::Fecha) {
            if (auto f = leerFechaIso(c.texto))
                return Valor(*f);
            return Valor(std::move(c.texto));
        }
        return convertir(QVariant(std::move(c.texto)), conv);
    case Clase::Entero:
        switch (conv) {
        case Conv::Entero16:
            return Valor(std::int16_t(int(c.entero)));
        case Conv::Entero32:
            return Valor(int(c.entero));
        case Conv::Entero64:
        case Conv::Ninguna:
            return Valor(std::int64_t(c.entero));
        default:
            return convertir(QVariant(qlonglong(c.entero)), conv);
        }
    case Clase::Real:
        if (conv == Conv::Doble || conv == Conv::Ninguna)
            return Valor(c.real);
        if (conv == Conv::Moneda)
            return Valor(Moneda::desdeDouble(c.real));
        return convertir(QVariant(c.real), conv);
    case Clase::Bytes:
        return convertir(QVariant(std::move(c.bytes)), conv);
    }
    return Valor::Null();
}

// A value as the engines take it when bound to a statement.
QVariant paraEnlazar(const Valor &v, const Controlador &motor)
{
    const auto &d = v.dato();
    if (v.esEmpty() || v.esNull())
        return QVariant(QMetaType(QMetaType::QString));
    if (const bool *b = std::get_if<bool>(&d))
        return QVariant(int(*b ? 1 : 0));
    if (const Moneda *m = std::get_if<Moneda>(&d))
        return QVariant(m->textoInvariante());
    if (const QDateTime *f = std::get_if<QDateTime>(&d))
        return motor.fechaParaEnlazar(*f);
    // A text is never Null: an empty one (even a null QString) is stored as the empty text.
    if (const QString *t = std::get_if<QString>(&d); t && t->isNull())
        return QVariant(QString(QLatin1String("")));
    return v.aQVariant();
}

// The fields of the rows of an executed query; `expresiones`, when given, receives the places of
// the columns that are expressions.
std::vector<Recordset::Campo> camposDe(ConexionInterna &cn, QSqlQuery &q, std::vector<int> *expresiones)
{
    const QSqlRecord rec = q.record();
    return camposDe(cn, rec, cn.controlador->tiposDeclarados(q, rec.count()), expresiones,
                    cn.controlador->nombresMostrados(q, rec.count()));
}

std::vector<Recordset::Campo> camposDe(ConexionInterna &cn, const QSqlRecord &rec,
                                       const std::vector<QString> &declarados, std::vector<int> *expresiones,
                                       const std::vector<QString> &mostrados)
{
    const Controlador &motor = *cn.controlador;
    std::vector<Recordset::Campo> campos(size_t(rec.count()));
    for (int i = 0; i < rec.count(); ++i) {
        Recordset::Campo &c = campos[size_t(i)];
        c.nombreServidor = rec.fieldName(i);
        c.nombre = size_t(i) < mostrados.size() && !mostrados[size_t(i)].isEmpty() ? mostrados[size_t(i)]
                                                                                   : c.nombreServidor;
        const QString &declarado = declarados[size_t(i)];
        SqlDialecto::TipoAdo t;
        if (!declarado.isEmpty())
            t = SqlDialecto::tipoAdoDeclarado(declarado, motor.motor());
        if (t.tipo == 0) {
            campoDeExpresion(c, rec.field(i), motor);
            if (expresiones)
                expresiones->push_back(i);
            continue;
        }
        c.tipo = t.tipo;
        c.tamano = t.tamano;
        c.conv = conversionDe(t.tipo);
    }
    return campos;
}

// The same for a statement the connection keeps compiled: the fields read on its first run, with
// the expressions' types of this run.
std::vector<Recordset::Campo> camposDe(ConexionInterna &cn, ConexionInterna::Preparada &p)
{
    if (!p.conCampos) {
        p.expresiones.clear();
        p.campos = camposDe(cn, *p.q, &p.expresiones);
        p.conCampos = true;
        return p.campos;
    }
    std::vector<Recordset::Campo> campos = p.campos;
    if (!p.expresiones.empty()) {
        const QSqlRecord rec = p.q->record();
        for (const int i : p.expresiones)
            campoDeExpresion(campos[size_t(i)], rec.field(i), *cn.controlador);
    }
    return campos;
}

std::optional<std::vector<Recordset::Campo>> camposDe(ConexionInterna &cn, ConexionInterna::Preparada &p,
                                                      const Controlador::LecturaCruda &l)
{
    const Controlador &motor = *cn.controlador;
    const qint64 recompilaciones = l.recompilaciones();
    if (!p.conCampos || recompilaciones < 0 || recompilaciones != p.recompilaciones) {
        const int n = l.columnas();
        QSqlRecord rec;
        std::vector<QString> declarados(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            declarados[size_t(i)] = l.tipoDeclarado(i);
            const bool expresion = declarados[size_t(i)].isEmpty();
            if (!expresion && SqlDialecto::tipoAdoDeclarado(declarados[size_t(i)], motor.motor()).tipo == 0)
                return std::nullopt;
            rec.append(QSqlField(l.nombre(i), expresion ? l.tipoExpresion(i) : QMetaType()));
        }
        p.expresiones.clear();
        p.campos = camposDe(cn, rec, declarados, &p.expresiones);
        p.conCampos = true;
        p.recompilaciones = recompilaciones;
        return p.campos;
    }
    std::vector<Recordset::Campo> campos = p.campos;
    for (const int i : p.expresiones)
        campoDeExpresion(campos[size_t(i)], QSqlField(QString(), l.tipoExpresion(i)), motor);
    return campos;
}

} // namespace ADODB::interno
