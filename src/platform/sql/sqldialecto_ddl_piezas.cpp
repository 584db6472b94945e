// The pieces of CREATE TABLE and ALTER TABLE: column definitions, identity columns, defaults and
// table constraints.

#include "platform/sql/sqldialecto_ddl.h"
#include "platform/sql/sqldialecto_interno.h"

namespace SqlDialecto::traductor::ddl {

using namespace lexico;

namespace {

QString numeroConSigno(Tramo t)
{
    QString r;
    for (const Token &k : t) {
        if (!(k.clase == Clase::Numero || k.esSimbolo("-") || k.esSimbolo("+")))
            fallar(QStringLiteral("IDENTITY no reconocido"), k);
        r += k.texto;
    }
    return r;
}

// REFERENCES t [(c, ...)] [ON DELETE|UPDATE action]... from `i`; gives the index after it.
std::size_t referencias(Tramo d, std::size_t i, Motor motor, QString *texto)
{
    const std::size_t inicio = i;
    i = nombre(d, i + 1);
    if (i < d.size() && d[i].esSimbolo("("))
        i = cierre(d, i) + 1;
    while (i + 2 < d.size() && d[i].es("ON") && (d[i + 1].es("DELETE") || d[i + 1].es("UPDATE"))) {
        i += 2;
        if (d[i].es("CASCADE"))
            i += 1;
        else if (i + 1 < d.size() && ((d[i].es("NO") && d[i + 1].es("ACTION")) ||
                                      (d[i].es("SET") && (d[i + 1].es("NULL") || d[i + 1].es("DEFAULT")))))
            i += 2;
        else
            fallar(QStringLiteral("acción de clave foránea no reconocida"), d[i]);
    }
    *texto = unirSin(d.subspan(inicio, i - inicio), motor);
    if (i + 2 < d.size() && d[i].es("NOT") && d[i + 1].es("FOR") && d[i + 2].es("REPLICATION"))
        i += 3;
    return i;
}

// The engine's type of an identity column (PostgreSQL takes only the integer types).
QString tipoIdentidadPg(Tramo tipo)
{
    const QString t = textoTipo(tipo);
    if (t == u"int" || t == u"integer")
        return QStringLiteral("integer");
    if (t == u"bigint")
        return QStringLiteral("bigint");
    if (t == u"smallint" || t == u"tinyint")
        return QStringLiteral("smallint");
    if ((t.startsWith(QLatin1String("numeric(")) || t.startsWith(QLatin1String("decimal("))) &&
        (t.endsWith(QLatin1String(", 0)")) || !t.contains(u',')))
        return QStringLiteral("bigint");
    fallar(QStringLiteral("tipo no admitido para IDENTITY: %1").arg(t));
}

} // namespace

QString unirSin(Tramo t, Motor motor)
{
    return unir(conEspacio(t, false), motor);
}

std::size_t nombre(Tramo s, std::size_t i)
{
    if (i >= s.size() || !s[i].esNombre() || esClave(s[i]))
        fallar(QStringLiteral("falta un nombre"), s[std::min(i, s.size() - 1)]);
    std::size_t j = i + 1;
    while (j + 1 < s.size() && s[j].esSimbolo(".") && s[j + 1].esNombre())
        j += 2;
    return j;
}

void saltarAgrupamiento(Tramo s, std::size_t *i)
{
    while (*i < s.size() && (s[*i].es("CLUSTERED") || s[*i].es("NONCLUSTERED")))
        ++*i;
}

bool soloAlmacenamiento(Tramo s, std::size_t i)
{
    while (i < s.size()) {
        if (s[i].es("WITH") && i + 1 < s.size() && s[i + 1].esSimbolo("("))
            i = cierre(s, i + 1) + 1;
        else if ((s[i].es("ON") || s[i].es("TEXTIMAGE_ON")) && i + 1 < s.size() && s[i + 1].esNombre())
            i += 2;
        else
            return false;
    }
    return true;
}

std::vector<const Token *> columnasDe(Tramo grupo)
{
    std::vector<const Token *> r;
    for (Tramo c : porComas(grupo)) {
        if (c.empty() || !c[0].esNombre() || c.size() > 2 ||
            (c.size() == 2 && !c[1].es("ASC") && !c[1].es("DESC")))
            fallar(QStringLiteral("lista de columnas no reconocida"), c.empty() ? Token() : c[0]);
        r.push_back(&c[0]);
    }
    return r;
}

QString listaColumnas(const std::vector<const Token *> &cols, Motor motor)
{
    QStringList r;
    for (const Token *c : cols)
        r << unirSin(Tramo(c, 1), motor);
    return u'(' + r.join(QStringLiteral(", ")) + u')';
}

std::size_t finDefecto(Tramo d, std::size_t i)
{
    if (i >= d.size())
        fallar(QStringLiteral("DEFAULT sin valor"), d.back());
    if (d[i].esSimbolo("("))
        return cierre(d, i) + 1;
    if ((d[i].esSimbolo("-") || d[i].esSimbolo("+")) && i + 1 < d.size())
        return i + 2;
    if (d[i].clase == Clase::Palabra && i + 1 < d.size() && d[i + 1].esSimbolo("("))
        return cierre(d, i + 1) + 1;
    return i + 1;
}

QString textoDefecto(Tramo v, Motor motor, bool soloLiteral)
{
    while (v.size() >= 2 && v.front().esSimbolo("(") && cierre(v, 0) == v.size() - 1)
        v = v.subspan(1, v.size() - 2);
    const bool literal =
        (v.size() == 1 && (v[0].clase == Clase::Cadena || v[0].clase == Clase::Numero || v[0].es("NULL"))) ||
        (v.size() == 2 && (v[0].esSimbolo("-") || v[0].esSimbolo("+")) && v[1].clase == Clase::Numero);
    if (literal)
        return unirSin(v, motor);
    if (soloLiteral)
        fallar(QStringLiteral("SQLite no admite agregar una columna cuyo valor por omisión no es constante"),
               v[0]);
    return u'(' + textoExpresion(conEspacio(v, false), motor) + u')';
}

Columna leerColumna(Tramo d, Motor motor)
{
    Columna c;
    if (d.empty() || !(d[0].clase == Clase::Palabra || d[0].clase == Clase::Nombre))
        fallar(QStringLiteral("definición de columna no reconocida"), d.empty() ? Token() : d[0]);
    c.nombre = &d[0];
    if (d.size() < 2 || d[1].es("AS"))
        fallar(QStringLiteral("las columnas calculadas no se admiten"), d[0]);
    std::size_t i = 2;
    if (i < d.size() && d[i].esSimbolo("("))
        i = cierre(d, i) + 1;
    c.tipo = d.subspan(1, i - 1);
    QString restriccion; // CONSTRAINT name pending for the next constraint
    while (i < d.size()) {
        const Token &w = d[i];
        const QString prefijo =
            restriccion.isEmpty() ? QString() : QStringLiteral("CONSTRAINT ") + restriccion + u' ';
        if (w.es("CONSTRAINT") && i + 1 < d.size()) {
            restriccion = unirSin(d.subspan(i + 1, 1), motor);
            i += 2;
            continue;
        }
        if (w.es("IDENTITY")) {
            c.identidad = true;
            ++i;
            if (i < d.size() && d[i].esSimbolo("(")) {
                const std::size_t j = cierre(d, i);
                const std::vector<Tramo> a = porComas(d.subspan(i + 1, j - i - 1));
                if (a.size() != 2)
                    fallar(QStringLiteral("IDENTITY no reconocido"), w);
                c.semilla = numeroConSigno(a[0]);
                c.incremento = numeroConSigno(a[1]);
                i = j + 1;
            }
        } else if (w.es("NULL")) {
            c.nulo = 1;
            ++i;
        } else if (w.es("NOT") && i + 1 < d.size() && d[i + 1].es("NULL")) {
            c.nulo = -1;
            i += 2;
        } else if (w.es("NOT") && i + 2 < d.size() && d[i + 1].es("FOR") && d[i + 2].es("REPLICATION")) {
            i += 3;
        } else if (w.es("DEFAULT")) {
            const std::size_t j = finDefecto(d, i + 1);
            c.defecto = d.subspan(i + 1, j - i - 1);
            i = j;
        } else if (w.es("PRIMARY") && i + 1 < d.size() && d[i + 1].es("KEY")) {
            c.clave = true;
            c.nombreClave = restriccion;
            i += 2;
            saltarAgrupamiento(d, &i);
            if (i < d.size() && (d[i].es("ASC") || d[i].es("DESC")))
                ++i;
        } else if (w.es("UNIQUE")) {
            c.unica = true;
            c.otras << prefijo + QStringLiteral("UNIQUE");
            ++i;
            saltarAgrupamiento(d, &i);
        } else if (w.es("CHECK") && i + 1 < d.size() && d[i + 1].esSimbolo("(")) {
            const std::size_t j = cierre(d, i + 1);
            c.otras << prefijo + QStringLiteral("CHECK (") +
                           textoExpresion(conEspacio(d.subspan(i + 2, j - i - 2), false), motor) + u')';
            i = j + 1;
        } else if (w.es("REFERENCES") || (w.es("FOREIGN") && i + 2 < d.size() && d[i + 1].es("KEY"))) {
            QString ref;
            i = referencias(d, w.es("FOREIGN") ? i + 2 : i, motor, &ref);
            c.otras << prefijo + ref;
        } else if (w.es("COLLATE") && i + 1 < d.size()) {
            if (!d[i + 1].texto.contains(QLatin1String("_CI"), Qt::CaseInsensitive))
                fallar(QStringLiteral("solo se admiten intercalaciones sin distinción de mayúsculas"),
                       d[i + 1]);
            i += 2;
            continue;
        } else {
            fallar(QStringLiteral("definición de columna no reconocida"), w);
        }
        restriccion.clear();
    }
    return c;
}

QString textoColumna(const Columna &c, Motor motor, bool enClave, bool agregada, QStringList *previos)
{
    const QString n = unirSin(Tramo(c.nombre, 1), motor);
    const QString clave =
        c.clave ? (c.nombreClave.isEmpty() ? QString() : QStringLiteral(" CONSTRAINT ") + c.nombreClave) +
                      QStringLiteral(" PRIMARY KEY")
                : QString();
    QString r;
    if (c.identidad) {
        if (motor == Motor::SQLite) {
            if (!c.clave || agregada)
                fallar(QStringLiteral("en SQLite una columna IDENTITY debe ser la única clave primaria"),
                       *c.nombre);
            if (c.semilla != u"1" || c.incremento != u"1")
                fallar(QStringLiteral("en SQLite IDENTITY empieza en 1 y avanza de a 1"), *c.nombre);
            r = n + QStringLiteral(" INTEGER") + clave + QStringLiteral(" AUTOINCREMENT");
        } else {
            r = n + u' ' + tipoIdentidadPg(c.tipo) + QStringLiteral(" GENERATED BY DEFAULT AS IDENTITY");
            if (c.semilla != u"1" || c.incremento != u"1")
                r += QStringLiteral(" (START WITH %1 INCREMENT BY %2)").arg(c.semilla, c.incremento);
            r += QStringLiteral(" NOT NULL") + clave;
        }
    } else {
        const interno::ColumnaDdl cd = interno::columnaDdl(textoTipo(c.tipo), c.nombre->texto, motor);
        for (const QString &p : cd.previos)
            if (!previos->contains(p))
                *previos << p;
        r = n + u' ' + cd.tipo;
        bool noNulo = c.nulo < 0 || ((c.clave || enClave) && motor == Motor::SQLite);
        const bool soloLiteral = agregada && motor == Motor::SQLite;
        if (noNulo && soloLiteral && c.defecto.empty())
            noNulo = false; // SQLite cannot add a NOT NULL column without a default
        if (noNulo)
            r += QStringLiteral(" NOT NULL");
        if (!c.defecto.empty())
            r += QStringLiteral(" DEFAULT ") + textoDefecto(c.defecto, motor, soloLiteral);
        r += clave;
    }
    if (agregada && motor == Motor::SQLite && (c.clave || c.unica))
        fallar(QStringLiteral("SQLite no admite agregar una columna con PRIMARY KEY o UNIQUE"), *c.nombre);
    for (const QString &o : c.otras)
        r += u' ' + o;
    return r;
}

bool esRestriccion(Tramo d)
{
    return !d.empty() && (d[0].es("CONSTRAINT") || d[0].es("PRIMARY") || d[0].es("UNIQUE") ||
                          d[0].es("FOREIGN") || d[0].es("CHECK") || d[0].es("DEFAULT") || d[0].es("INDEX"));
}

Restriccion leerRestriccion(Tramo d, Motor motor)
{
    Restriccion r;
    std::size_t i = 0;
    if (d[0].es("CONSTRAINT")) {
        if (d.size() < 3)
            fallar(QStringLiteral("restricción incompleta"), d[0]);
        r.nombre = unirSin(d.subspan(1, 1), motor);
        i = 2;
    }
    const Token &w = d[i];
    auto grupo = [&](std::size_t k) {
        if (k >= d.size() || !d[k].esSimbolo("("))
            fallar(QStringLiteral("falta la lista de columnas"), w);
        const std::size_t j = cierre(d, k);
        r.columnas = columnasDe(d.subspan(k + 1, j - k - 1));
        return j + 1;
    };
    if ((w.es("PRIMARY") && i + 1 < d.size() && d[i + 1].es("KEY")) || w.es("UNIQUE")) {
        r.clase = w.es("UNIQUE") ? QStringLiteral("UNIQUE") : QStringLiteral("PRIMARY");
        i += w.es("UNIQUE") ? 1 : 2;
        saltarAgrupamiento(d, &i);
        i = grupo(i);
        r.cuerpo = (w.es("UNIQUE") ? QStringLiteral("UNIQUE ") : QStringLiteral("PRIMARY KEY ")) +
                   listaColumnas(r.columnas, motor);
        if (!soloAlmacenamiento(d, i))
            fallar(QStringLiteral("restricción no reconocida"), d[i]);
    } else if (w.es("FOREIGN") && i + 1 < d.size() && d[i + 1].es("KEY")) {
        r.clase = QStringLiteral("FOREIGN");
        i = grupo(i + 2);
        if (i >= d.size() || !d[i].es("REFERENCES"))
            fallar(QStringLiteral("FOREIGN KEY sin REFERENCES"), w);
        QString ref;
        i = referencias(d, i, motor, &ref);
        r.cuerpo = QStringLiteral("FOREIGN KEY ") + listaColumnas(r.columnas, motor) + u' ' + ref;
        if (i != d.size())
            fallar(QStringLiteral("restricción no reconocida"), d[i]);
    } else if (w.es("CHECK")) {
        r.clase = QStringLiteral("CHECK");
        ++i;
        if (i + 2 < d.size() && d[i].es("NOT") && d[i + 1].es("FOR") && d[i + 2].es("REPLICATION"))
            i += 3;
        if (i >= d.size() || !d[i].esSimbolo("(") || cierre(d, i) != d.size() - 1)
            fallar(QStringLiteral("CHECK no reconocido"), w);
        r.cuerpo = QStringLiteral("CHECK (") +
                   textoExpresion(conEspacio(d.subspan(i + 1, d.size() - i - 2), false), motor) + u')';
    } else if (w.es("DEFAULT")) {
        r.clase = QStringLiteral("DEFAULT");
        const std::size_t j = finDefecto(d, i + 1);
        r.valor = d.subspan(i + 1, j - i - 1);
        if (j + 2 != d.size() || !d[j].es("FOR") || !d[j + 1].esNombre())
            fallar(QStringLiteral("DEFAULT ... FOR no reconocido"), w);
        r.columnas.push_back(&d[j + 1]);
    } else {
        fallar(QStringLiteral("restricción no reconocida"), w);
    }
    return r;
}

QString conNombre(const Restriccion &r)
{
    return (r.nombre.isEmpty() ? QString() : QStringLiteral("CONSTRAINT ") + r.nombre + u' ') + r.cuerpo;
}

bool mismaColumna(const Token *a, const Token *b)
{
    return a->texto.compare(b->texto, Qt::CaseInsensitive) == 0;
}

} // namespace SqlDialecto::traductor::ddl
