// CREATE TABLE / INDEX / VIEW, ALTER TABLE / VIEW and DROP. Column types come from the engine
// side (interno::columnaDdl); identity columns, constraints and defaults are written here.

#include "platform/sql/sqldialecto_ddl.h"
#include "platform/sql/sqldialecto_interno.h"

namespace SqlDialecto::traductor {

using namespace lexico;

using namespace ddl;

namespace {

// SQLite numbers rows by itself only in an INTEGER PRIMARY KEY AUTOINCREMENT column, so the
// identity column becomes the table's key: a PRIMARY KEY that names it alone moves onto it, and a
// PRIMARY KEY over other columns becomes a UNIQUE constraint over them (NOT NULL, as key columns
// are). The data layer then finds the identity column as the key of such a table on SQLite.
void identidadSqlite(std::vector<Columna> &columnas, std::vector<Restriccion> &restricciones, Motor motor)
{
    Columna *identidad = nullptr;
    for (Columna &c : columnas)
        if (c.identidad)
            identidad = &c;
    if (!identidad || identidad->clave)
        return;
    auto noNula = [&](const Token *nombreCol) {
        for (Columna &c : columnas)
            if (mismaColumna(c.nombre, nombreCol))
                c.nulo = -1;
    };
    for (Columna &c : columnas) {
        if (!c.clave)
            continue;
        c.clave = false;
        c.unica = true;
        c.nulo = -1;
        c.otras.prepend(
            (c.nombreClave.isEmpty() ? QString() : QStringLiteral("CONSTRAINT ") + c.nombreClave + u' ') +
            QStringLiteral("UNIQUE"));
    }
    for (auto it = restricciones.begin(); it != restricciones.end(); ++it) {
        if (it->clase != u"PRIMARY")
            continue;
        if (it->columnas.size() == 1 && mismaColumna(it->columnas[0], identidad->nombre)) {
            identidad->nombreClave = it->nombre;
            restricciones.erase(it);
            break;
        }
        it->clase = QStringLiteral("UNIQUE");
        it->cuerpo = QStringLiteral("UNIQUE ") + listaColumnas(it->columnas, motor);
        for (const Token *k : it->columnas)
            noNula(k);
        break;
    }
    identidad->clave = true;
}

void crearTabla(Tramo s, std::size_t i, Motor motor, QList<Instruccion> &out)
{
    const std::size_t finNombre = nombre(s, i);
    const Tramo tabla = s.subspan(i, finNombre - i);
    if (finNombre >= s.size() || !s[finNombre].esSimbolo("("))
        fallar(QStringLiteral("CREATE TABLE sin columnas"), s[0]);
    const std::size_t c = cierre(s, finNombre);
    if (!soloAlmacenamiento(s, c + 1))
        fallar(QStringLiteral("CREATE TABLE no reconocido"), s[c + 1]);
    std::vector<Columna> columnas;
    std::vector<Restriccion> restricciones;
    for (Tramo d : porComas(s.subspan(finNombre + 1, c - finNombre - 1))) {
        if (esRestriccion(d)) {
            if (d[0].es("INDEX") || d[0].es("DEFAULT"))
                fallar(QStringLiteral("restricción no reconocida"), d[0]);
            restricciones.push_back(leerRestriccion(d, motor));
        } else {
            columnas.push_back(leerColumna(d, motor));
        }
    }
    if (motor == Motor::SQLite)
        identidadSqlite(columnas, restricciones, motor);
    QStringList previos, partes;
    bool claves = false;
    for (const Columna &col : columnas) {
        bool enClave = false;
        for (const Restriccion &r : restricciones)
            if (r.clase == u"PRIMARY")
                for (const Token *k : r.columnas)
                    enClave = enClave || mismaColumna(k, col.nombre);
        partes << textoColumna(col, motor, enClave, false, &previos);
        claves = claves || col.clave || col.unica;
    }
    for (const Restriccion &r : restricciones) {
        partes << conNombre(r);
        claves = claves || r.clase == u"PRIMARY" || r.clase == u"UNIQUE";
    }
    for (const QString &p : previos)
        out << sentencia(p);
    const bool temporal = tabla.back().clase == Clase::Temporal;
    const QString nombreSql = unirSin(tabla, motor);
    out << sentencia((temporal ? QStringLiteral("CREATE TEMP TABLE ") : QStringLiteral("CREATE TABLE ")) +
                     nombreSql + QStringLiteral(" (") + partes.join(QStringLiteral(", ")) + u')');
    if (claves && motor == Motor::PostgreSQL)
        out << sentencia(interno::indicesTextoPg(nombreSql));
}

void crearIndice(Tramo s, std::size_t i, bool unico, Motor motor, QList<Instruccion> &out)
{
    const std::size_t finIndice = nombre(s, i);
    if (finIndice >= s.size() || !s[finIndice].es("ON"))
        fallar(QStringLiteral("CREATE INDEX sin ON"), s[0]);
    const std::size_t finTabla = nombre(s, finIndice + 1);
    if (finTabla >= s.size() || !s[finTabla].esSimbolo("("))
        fallar(QStringLiteral("CREATE INDEX sin columnas"), s[0]);
    std::size_t j = cierre(s, finTabla);
    const Tramo columnas = s.subspan(finTabla + 1, j - finTabla - 1);
    columnasDe(columnas); // plain columns only
    const QString tablaSql = unirSin(s.subspan(finIndice + 1, finTabla - finIndice - 1), motor);
    QString r = (unico ? QStringLiteral("CREATE UNIQUE INDEX ") : QStringLiteral("CREATE INDEX ")) +
                unirSin(s.subspan(i, finIndice - i), motor) + QStringLiteral(" ON ") + tablaSql +
                QStringLiteral(" (") + unirSin(columnas, motor) + u')';
    ++j;
    if (j < s.size() && s[j].es("INCLUDE") && j + 1 < s.size() && s[j + 1].esSimbolo("(")) {
        const std::size_t k = cierre(s, j + 1);
        if (motor == Motor::PostgreSQL)
            r += QStringLiteral(" INCLUDE ") + unirSin(s.subspan(j + 1, k - j), motor);
        j = k + 1;
    }
    if (j < s.size() && s[j].es("WHERE")) {
        std::size_t k = j + 1;
        while (k < s.size() && !(s[k].es("WITH") || s[k].es("ON")))
            ++k;
        r +=
            QStringLiteral(" WHERE ") + textoExpresion(conEspacio(s.subspan(j + 1, k - j - 1), false), motor);
        j = k;
    }
    if (!soloAlmacenamiento(s, j))
        fallar(QStringLiteral("CREATE INDEX no reconocido"), s[j]);
    out << sentencia(r);
    if (motor == Motor::PostgreSQL)
        out << sentencia(interno::indicesTextoPg(tablaSql));
}

void crearVista(Tramo s, std::size_t i, bool reemplazar, Motor motor, QList<Instruccion> &out)
{
    const std::size_t finNombre = nombre(s, i);
    const QString n = unirSin(s.subspan(i, finNombre - i), motor);
    std::size_t j = finNombre;
    QString columnas;
    if (j < s.size() && s[j].esSimbolo("(")) {
        const std::size_t c = cierre(s, j);
        columnas = u' ' + listaColumnas(columnasDe(s.subspan(j + 1, c - j - 1)), motor);
        j = c + 1;
    }
    if (j < s.size() && s[j].es("WITH")) { // SCHEMABINDING, VIEW_METADATA
        ++j;
        while (j < s.size() && (s[j].esNombre() || s[j].esSimbolo(",")) && !s[j].es("AS"))
            ++j;
    }
    if (j >= s.size() || !s[j].es("AS"))
        fallar(QStringLiteral("CREATE VIEW sin AS"), s[0]);
    Tramo cuerpo = s.subspan(j + 1);
    bool verificar = false;
    if (cuerpo.size() > 3 && cuerpo[cuerpo.size() - 3].es("WITH") && cuerpo[cuerpo.size() - 2].es("CHECK") &&
        cuerpo.back().es("OPTION")) {
        if (motor == Motor::SQLite)
            fallar(QStringLiteral("SQLite no admite WITH CHECK OPTION"), cuerpo.back());
        verificar = true;
        cuerpo = cuerpo.first(cuerpo.size() - 3);
    }
    if (cuerpo.empty() || !(cuerpo[0].es("SELECT") || cuerpo[0].es("WITH") || cuerpo[0].esSimbolo("(")))
        fallar(QStringLiteral("el cuerpo de la vista debe ser una consulta"), s[0]);
    if (reemplazar)
        out << sentencia(QStringLiteral("DROP VIEW IF EXISTS ") + n);
    out << sentencia(QStringLiteral("CREATE VIEW ") + n + columnas + QStringLiteral(" AS ") +
                     textoExpresion(conEspacio(cuerpo, false), motor) +
                     (verificar ? QStringLiteral(" WITH CHECK OPTION") : QString()));
}

void borrarObjetos(Tramo s, Motor motor, QList<Instruccion> &out)
{
    if (s.size() < 3)
        fallar(QStringLiteral("DROP incompleto"), s[0]);
    const Token &objeto = s[1];
    if (!(objeto.es("TABLE") || objeto.es("VIEW") || objeto.es("INDEX")))
        fallar(QStringLiteral("DROP %1 no se admite").arg(objeto.texto.toUpper()), objeto);
    std::size_t i = 2;
    QString siExiste;
    if (i + 1 < s.size() && s[i].es("IF") && s[i + 1].es("EXISTS")) {
        siExiste = QStringLiteral("IF EXISTS ");
        i += 2;
    }
    for (Tramo parte : porComas(s.subspan(i))) {
        const std::size_t fin = nombre(parte, 0);
        Tramo n = parte.first(fin);
        if (objeto.es("INDEX")) {
            if (fin == parte.size() && n.size() >= 3)
                n = n.last(1); // DROP INDEX tabla.indice
            else if (!(fin + 1 < parte.size() && parte[fin].es("ON") &&
                       nombre(parte, fin + 1) == parte.size()) &&
                     fin != parte.size())
                fallar(QStringLiteral("DROP INDEX no reconocido"), parte[0]);
        } else if (fin != parte.size()) {
            fallar(QStringLiteral("DROP no reconocido"), parte[fin]);
        }
        out << sentencia(QStringLiteral("DROP ") + objeto.texto.toUpper() + u' ' + siExiste +
                         unirSin(n, motor));
    }
}

void alterarTabla(Tramo s, Motor motor, QList<Instruccion> &out)
{
    const std::size_t finNombre = nombre(s, 2);
    const QString tabla = unirSin(s.subspan(2, finNombre - 2), motor);
    const QString alter = QStringLiteral("ALTER TABLE ") + tabla + u' ';
    std::size_t i = finNombre;
    bool sinVerificar = false;
    if (i + 1 < s.size() && s[i].es("WITH") && (s[i + 1].es("CHECK") || s[i + 1].es("NOCHECK"))) {
        sinVerificar = s[i + 1].es("NOCHECK");
        i += 2;
    }
    if (i >= s.size())
        fallar(QStringLiteral("ALTER TABLE incompleto"), s[0]);
    const Token &accion = s[i];
    bool indices = false;
    if (accion.es("ADD")) {
        for (Tramo d : porComas(s.subspan(i + 1))) {
            if (!d.empty() && d[0].es("COLUMN"))
                d = d.subspan(1);
            if (!esRestriccion(d)) {
                QStringList previos;
                const QString col = textoColumna(leerColumna(d, motor), motor, false, true, &previos);
                for (const QString &p : previos)
                    out << sentencia(p);
                out << sentencia(alter + QStringLiteral("ADD COLUMN ") + col);
                continue;
            }
            const Restriccion r = leerRestriccion(d, motor);
            if (r.clase == u"DEFAULT") {
                if (motor == Motor::SQLite)
                    fallar(QStringLiteral(
                               "SQLite no admite agregar un valor por omisión a una columna existente"),
                           d[0]);
                out << sentencia(alter + QStringLiteral("ALTER COLUMN ") +
                                 unirSin(Tramo(r.columnas[0], 1), motor) + QStringLiteral(" SET DEFAULT ") +
                                 textoDefecto(r.valor, motor, false));
            } else if (motor == Motor::PostgreSQL) {
                const bool validable = r.clase == u"FOREIGN" || r.clase == u"CHECK";
                out << sentencia(alter + QStringLiteral("ADD ") + conNombre(r) +
                                 (sinVerificar && validable ? QStringLiteral(" NOT VALID") : QString()));
                indices = indices || r.clase == u"PRIMARY" || r.clase == u"UNIQUE";
            } else if (r.clase == u"UNIQUE") {
                // SQLite cannot add a constraint; a unique index does the same.
                QString n = r.nombre;
                if (n.isEmpty()) {
                    n = QStringLiteral("uq_") + tabla;
                    for (const Token *c : r.columnas)
                        n += u'_' + c->texto;
                    n = nombreMotor(n, motor);
                }
                out << sentencia(QStringLiteral("CREATE UNIQUE INDEX ") + n + QStringLiteral(" ON ") + tabla +
                                 u' ' + listaColumnas(r.columnas, motor));
            } else {
                fallar(QStringLiteral("SQLite no admite agregar restricciones %1 a una tabla").arg(r.clase),
                       d[0]);
            }
        }
    } else if (accion.es("DROP")) {
        bool columna = false;
        for (Tramo d : porComas(s.subspan(i + 1))) {
            std::size_t k = 0;
            if (k < d.size() && (d[k].es("COLUMN") || d[k].es("CONSTRAINT"))) {
                columna = d[k].es("COLUMN");
                ++k;
            }
            QString siExiste;
            if (k + 1 < d.size() && d[k].es("IF") && d[k + 1].es("EXISTS")) {
                if (motor == Motor::SQLite)
                    fallar(QStringLiteral("SQLite no admite DROP ... IF EXISTS en ALTER TABLE"), d[k]);
                siExiste = QStringLiteral("IF EXISTS ");
                k += 2;
            }
            if (k + 1 != d.size() || !d[k].esNombre())
                fallar(QStringLiteral("ALTER TABLE ... DROP no reconocido"), d.empty() ? accion : d[0]);
            if (!columna && motor == Motor::SQLite)
                fallar(QStringLiteral("SQLite no admite quitar restricciones"), d[k]);
            out << sentencia(alter +
                             (columna ? QStringLiteral("DROP COLUMN ") : QStringLiteral("DROP CONSTRAINT ")) +
                             siExiste + unirSin(d.subspan(k, 1), motor));
            indices = indices || !columna;
        }
    } else if (accion.es("ALTER") && i + 1 < s.size() && s[i + 1].es("COLUMN")) {
        if (motor == Motor::SQLite)
            fallar(QStringLiteral("SQLite no admite ALTER COLUMN"), accion);
        const Columna c = leerColumna(s.subspan(i + 2), motor);
        if (c.identidad || c.clave || !c.defecto.empty() || !c.otras.isEmpty())
            fallar(QStringLiteral("ALTER COLUMN no reconocido"), accion);
        const interno::ColumnaDdl cd = interno::columnaDdl(textoTipo(c.tipo), c.nombre->texto, motor);
        for (const QString &p : cd.previos)
            out << sentencia(p);
        const QString col = alter + QStringLiteral("ALTER COLUMN ") + unirSin(Tramo(c.nombre, 1), motor);
        out << sentencia(col + QStringLiteral(" TYPE ") + cd.tipo);
        // T-SQL: a column altered without NOT NULL allows NULL.
        out << sentencia(col +
                         (c.nulo < 0 ? QStringLiteral(" SET NOT NULL") : QStringLiteral(" DROP NOT NULL")));
    } else {
        fallar(QStringLiteral("ALTER TABLE no reconocido"), accion);
    }
    if (indices && motor == Motor::PostgreSQL)
        out << sentencia(interno::indicesTextoPg(tabla));
}

} // namespace

void definicion(Tramo s, Motor motor, QList<Instruccion> &out)
{
    if (s.size() < 3)
        fallar(QStringLiteral("sentencia incompleta"), s[0]);
    if (s[0].es("DROP"))
        return borrarObjetos(s, motor, out);
    if (s[0].es("ALTER")) {
        if (s[1].es("TABLE"))
            return alterarTabla(s, motor, out);
        if (s[1].es("VIEW"))
            return crearVista(s, 2, true, motor, out);
        fallar(QStringLiteral("ALTER %1 no se admite").arg(s[1].texto.toUpper()), s[1]);
    }
    std::size_t i = 1;
    bool reemplazar = false;
    if (s[1].es("OR") && s[2].es("ALTER")) {
        reemplazar = true;
        i = 3;
    }
    bool unico = false;
    if (i < s.size() && s[i].es("UNIQUE")) {
        unico = true;
        ++i;
    }
    saltarAgrupamiento(s, &i);
    if (i >= s.size())
        fallar(QStringLiteral("CREATE incompleto"), s[0]);
    if (s[i].es("INDEX") && !reemplazar)
        return crearIndice(s, i + 1, unico, motor, out);
    if (s[i].es("TABLE") && !reemplazar && !unico)
        return crearTabla(s, i + 1, motor, out);
    if (s[i].es("VIEW") && !unico)
        return crearVista(s, i + 1, reemplazar, motor, out);
    fallar(QStringLiteral("CREATE %1 no se admite").arg(s[i].texto.toUpper()), s[i]);
}

} // namespace SqlDialecto::traductor
