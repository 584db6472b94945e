// PostgreSQL side of the SQL dialect: the statements that prepare a database once (schema kd with
// the T-SQL functions, the column domains and the text operators) and the search_path that finds
// them.
//
// Text columns are domains over citext (case ignored). The citext extension lives in schema kdext
// (or where an administrator installed it, when the program may not move it), after kd on the
// search_path, so that "=", "<>", "<", ... between texts resolve to the operators of
// kd, which also ignore trailing blanks. Text that is no column (rtrim(col), upper(col), a CASE,
// ...) is plain text: its comparisons resolve to the operators of schema kdtexto, which compare the
// same way and come before pg_catalog on the search_path, so they hide pg_catalog's own for
// (text, text); LIKE between texts is ILIKE there. kdtexto holds nothing else, because what comes
// before pg_catalog hides pg_catalog's objects of the same name (kd has domains named text and
// money). Nothing here needs a superuser: the database's owner (or a user who may create schemas
// and the trusted extension citext) prepares it. The statements run when a database is prepared
// name citext's schema; the texts rewritten at execution name its type unqualified, found by the
// search_path.

#include "platform/sql/sqldialecto_interno.h"

namespace SqlDialecto {

namespace {

// Runs each statement, passing over the ones whose object already exists (operators and
// operator classes have no IF NOT EXISTS).
QString siNoExiste(const QStringList &sentencias)
{
    QStringList literales;
    for (const QString &s : sentencias)
        literales << QStringLiteral("$s$%1$s$").arg(s);
    return QStringLiteral("DO $do$\nDECLARE s text;\nBEGIN\n  FOREACH s IN ARRAY ARRAY[\n    %1]\n  LOOP\n"
                          "    BEGIN\n      EXECUTE s;\n    EXCEPTION WHEN duplicate_function OR "
                          "duplicate_object THEN NULL;\n"
                          "    END;\n  END LOOP;\nEND\n$do$")
        .arg(literales.join(QStringLiteral(",\n    ")));
}

QString funcion(const QString &firma, const QString &devuelve, const QString &lenguaje,
                const QString &atributos, const QString &cuerpo)
{
    return QStringLiteral("CREATE OR REPLACE FUNCTION %1 RETURNS %2 LANGUAGE %3 %4 AS $f$\n%5\n$f$")
        .arg(firma, devuelve, lenguaje, atributos, cuerpo);
}

const QString kInmutable = QStringLiteral("IMMUTABLE STRICT PARALLEL SAFE");

// Text comparison: citext's operators between the values without trailing blanks. The functions are
// plain SQL expressions that the planner puts in place of the operator, so a comparison becomes
// kd.clave(col) OPERATOR(kdext.=) kd.clave('x') in effect and uses an index on that expression
// (no operator class: creating one takes a superuser).
QString claveTexto(const QString &valor)
{
    return QStringLiteral("pg_catalog.rtrim(%1::text)::kdext.citext").arg(valor);
}

QStringList comparacion()
{
    QStringList r;
    const QString ci = QStringLiteral("kdext.citext");
    const QString tx = QStringLiteral("text");
    const QString pares[][2] = {{ci, ci}, {ci, tx}, {tx, ci}, {tx, tx}};
    struct Op {
        const char *simbolo, *nombre, *conmutador, *negador, *restringe, *une;
    };
    const Op lista[] = {
        {"=", "eq", "=", "<>", "eqsel", "eqjoinsel"},
        {"<>", "ne", "<>", "=", "neqsel", "neqjoinsel"},
        {"<", "lt", ">", ">=", "scalarltsel", "scalarltjoinsel"},
        {"<=", "le", ">=", ">", "scalarlesel", "scalarlejoinsel"},
        {">", "gt", "<", "<=", "scalargtsel", "scalargtjoinsel"},
        {">=", "ge", "<=", "<", "scalargesel", "scalargejoinsel"},
    };
    QStringList operadores;
    for (const auto &par : pares) {
        // (text, text) in kdtexto, the rest in kd (see the top of the file).
        const QString esquema =
            par[0] == tx && par[1] == tx ? QStringLiteral("kdtexto") : QStringLiteral("kd");
        for (const Op &o : lista) {
            const QString simbolo = QLatin1String(o.simbolo);
            r << funcion(
                QStringLiteral("kd.citext_rtrim_%1(a %2, b %3)").arg(QLatin1String(o.nombre), par[0], par[1]),
                QStringLiteral("boolean"), QStringLiteral("sql"), kInmutable,
                QStringLiteral("SELECT %1 OPERATOR(kdext.%2) %3")
                    .arg(claveTexto(QStringLiteral("a")), simbolo, claveTexto(QStringLiteral("b"))));
            operadores << QStringLiteral("CREATE OPERATOR %9.%1 (LEFTARG = %2, RIGHTARG = %3, FUNCTION = "
                                         "kd.citext_rtrim_%4, COMMUTATOR = OPERATOR(%9.%5), NEGATOR = "
                                         "OPERATOR(%9.%6), RESTRICT = %7, JOIN = %8)")
                              .arg(simbolo, par[0], par[1], QLatin1String(o.nombre),
                                   QLatin1String(o.conmutador), QLatin1String(o.negador),
                                   QLatin1String(o.restringe), QLatin1String(o.une), esquema);
        }
    }
    // LIKE and NOT LIKE between texts: ILIKE (citext's own serve citext).
    const struct {
        const char *simbolo, *nombre, *negador, *ilike, *restringe, *une;
    } semejanzas[] = {
        {"~~", "like", "!~~", "~~*", "iclikesel", "iclikejoinsel"},
        {"!~~", "notlike", "~~", "!~~*", "icnlikesel", "icnlikejoinsel"},
    };
    for (const auto &o : semejanzas) {
        r << funcion(QStringLiteral("kd.texto_%1(a text, b text)").arg(QLatin1String(o.nombre)),
                     QStringLiteral("boolean"), QStringLiteral("sql"), kInmutable,
                     QStringLiteral("SELECT a OPERATOR(pg_catalog.%1) b").arg(QLatin1String(o.ilike)));
        operadores
            << QStringLiteral(
                   "CREATE OPERATOR kdtexto.%1 (LEFTARG = text, RIGHTARG = text, FUNCTION = kd.texto_%2, "
                   "NEGATOR = OPERATOR(kdtexto.%3), RESTRICT = %4, JOIN = %5)")
                   .arg(QLatin1String(o.simbolo), QLatin1String(o.nombre), QLatin1String(o.negador),
                        QLatin1String(o.restringe), QLatin1String(o.une));
    }
    // LIKE and NOT LIKE of a text column: ILIKE between the texts (what citext's own do), written as
    // an expression the planner puts in place of the operator, so that a trigram index on the
    // column (gin_trgm_ops) serves "col LIKE '%...%'".
    for (const auto &o : semejanzas) {
        for (const QString &derecho : {ci, tx}) {
            r << funcion(
                QStringLiteral("kd.citext_%1(a %2, b %3)").arg(QLatin1String(o.nombre), ci, derecho),
                QStringLiteral("boolean"), QStringLiteral("sql"), kInmutable,
                QStringLiteral("SELECT a::text OPERATOR(pg_catalog.%1) b::text").arg(QLatin1String(o.ilike)));
            operadores << QStringLiteral("CREATE OPERATOR kd.%1 (LEFTARG = %2, RIGHTARG = %3, FUNCTION = "
                                         "kd.citext_%4, NEGATOR = OPERATOR(kd.%5), RESTRICT = %6, JOIN = %7)")
                              .arg(QLatin1String(o.simbolo), ci, derecho, QLatin1String(o.nombre),
                                   QLatin1String(o.negador), QLatin1String(o.restringe),
                                   QLatin1String(o.une));
        }
    }
    r << siNoExiste(operadores);
    return r;
}

// "+" of T-SQL between texts is concatenation; a date plus a number adds days.
QStringList suma()
{
    QStringList r;
    QStringList operadores;
    const QString ci = QStringLiteral("kdext.citext");
    const QString tx = QStringLiteral("text");
    const QString pares[][3] = {{tx, tx, tx}, {ci, ci, ci}, {ci, tx, ci}, {tx, ci, ci}};
    for (const auto &par : pares) {
        r << funcion(QStringLiteral("kd.kd_concatenar(a %1, b %2)").arg(par[0], par[1]), par[2],
                     QStringLiteral("sql"), kInmutable,
                     QStringLiteral("SELECT (a::text || b::text)::%1").arg(par[2]));
        operadores << QStringLiteral(
                          "CREATE OPERATOR kd.+ (LEFTARG = %1, RIGHTARG = %2, FUNCTION = kd.kd_concatenar)")
                          .arg(par[0], par[1]);
    }
    for (const char *n : {"integer", "numeric"}) {
        const QString num = QLatin1String(n);
        r << funcion(QStringLiteral("kd.kd_sumar_dias(a timestamp, b %1)").arg(num),
                     QStringLiteral("timestamp"), QStringLiteral("sql"), kInmutable,
                     QStringLiteral("SELECT a + b * interval '1 day'"));
        r << funcion(QStringLiteral("kd.kd_restar_dias(a timestamp, b %1)").arg(num),
                     QStringLiteral("timestamp"), QStringLiteral("sql"), kInmutable,
                     QStringLiteral("SELECT a - b * interval '1 day'"));
        operadores
            << QStringLiteral(
                   "CREATE OPERATOR kd.+ (LEFTARG = timestamp, RIGHTARG = %1, FUNCTION = kd.kd_sumar_dias)")
                   .arg(num);
        operadores
            << QStringLiteral(
                   "CREATE OPERATOR kd.- (LEFTARG = timestamp, RIGHTARG = %1, FUNCTION = kd.kd_restar_dias)")
                   .arg(num);
    }
    r << siNoExiste(operadores);
    return r;
}

QStringList dominios()
{
    QStringList r;
    r << funcion(
        QStringLiteral("kd.asegurar_dominio(tipo text, largo integer, escala integer)"),
        QStringLiteral("text"), QStringLiteral("plpgsql"), QStringLiteral("VOLATILE"),
        QStringLiteral(
            "DECLARE\n"
            "  t text := lower(tipo);\n"
            "  nombre text;\n"
            "  definicion text;\n"
            "BEGIN\n"
            "  IF t IN ('varchar', 'nvarchar', 'char', 'nchar') THEN\n"
            "    IF largo IS NULL OR largo < 1 OR largo > 10485760 THEN\n"
            "      RAISE EXCEPTION 'largo no válido para %: %', t, largo USING ERRCODE = '22023';\n"
            "    END IF;\n"
            "    nombre := t || '_' || largo;\n"
            "    definicion := 'kdext.citext'; -- the length is in the name only: no check enforces it\n"
            "  ELSIF t IN ('decimal', 'numeric') THEN\n"
            "    IF largo IS NULL OR escala IS NULL OR largo < 1 OR largo > 38 OR escala < 0 OR escala > "
            "largo THEN\n"
            "      RAISE EXCEPTION 'precisión no válida para %: %, %', t, largo, escala USING ERRCODE = "
            "'22023';\n"
            "    END IF;\n"
            "    nombre := t || '_' || largo || '_' || escala;\n"
            "    definicion := format('numeric(%s,%s)', largo, escala);\n"
            "  ELSE\n"
            "    nombre := t;\n"
            "    definicion := CASE t\n"
            "      WHEN 'text' THEN 'kdext.citext'\n"
            "      WHEN 'ntext' THEN 'kdext.citext'\n"
            "      WHEN 'money' THEN 'numeric(19,4)'\n"
            "      WHEN 'smallmoney' THEN 'numeric(10,4)'\n"
            "      WHEN 'bit' THEN 'smallint CONSTRAINT kdbit CHECK (VALUE IN (0, 1))'\n"
            "      WHEN 'tinyint' THEN 'smallint CONSTRAINT kdtinyint CHECK (VALUE BETWEEN 0 AND 255)'\n"
            "      WHEN 'datetime' THEN 'timestamp(3)'\n"
            "      WHEN 'smalldatetime' THEN 'timestamp(0)'\n"
            "      WHEN 'float' THEN 'double precision'\n"
            "      WHEN 'real' THEN 'real'\n"
            "      WHEN 'image' THEN 'bytea'\n"
            "    END;\n"
            "    IF definicion IS NULL THEN\n"
            "      RAISE EXCEPTION 'tipo de dato no admitido: %', tipo USING ERRCODE = '22023';\n"
            "    END IF;\n"
            "  END IF;\n"
            "  IF to_regtype(format('kd.%I', nombre)) IS NULL THEN\n"
            "    BEGIN\n"
            "      EXECUTE format('CREATE DOMAIN kd.%I AS %s', nombre, definicion);\n"
            "    EXCEPTION WHEN duplicate_object OR unique_violation THEN\n"
            "      NULL; -- another session created it meanwhile\n"
            "    END;\n"
            "  END IF;\n"
            "  RETURN format('kd.%I', nombre);\n"
            "END"));
    // Domains made when text lengths were enforced lose their length check.
    r << QStringLiteral("DO $do$\nDECLARE r record;\nBEGIN\n"
                        "  FOR r IN SELECT t.typname, c.conname FROM pg_constraint c JOIN pg_type t ON t.oid "
                        "= c.contypid\n"
                        "             JOIN pg_namespace n ON n.oid = t.typnamespace\n"
                        "            WHERE n.nspname = 'kd' AND c.contype = 'c' AND c.conname LIKE '%1%'\n"
                        "  LOOP\n"
                        "    EXECUTE format('ALTER DOMAIN kd.%I DROP CONSTRAINT %I', r.typname, r.conname);\n"
                        "  END LOOP;\nEND\n$do$")
             .arg(QLatin1String(prefijoRestriccionLargo));
    for (const char *t : {"text", "ntext", "money", "smallmoney", "bit", "tinyint", "datetime",
                          "smalldatetime", "float", "real", "image"})
        r << QStringLiteral("SELECT kd.asegurar_dominio('%1', 0, 0)").arg(QLatin1String(t));
    return r;
}

// Indexes on text columns keyed by the expression the comparison operators of kd compare (see
// interno::indicesTextoPg()).
QString indices()
{
    return funcion(
        QStringLiteral("kd.asegurar_indices_texto(tabla regclass)"), QStringLiteral("void"),
        QStringLiteral("plpgsql"), QStringLiteral("VOLATILE"),
        QStringLiteral(
            "DECLARE\n"
            "  ci oid := 'kdext.citext'::regtype;\n"
            "  esquema text;\n"
            "  i record;\n"
            "  k integer;\n"
            "  col record;\n"
            "  columnas text[];\n"
            "  cambia boolean;\n"
            "  nuevo text;\n"
            "BEGIN\n"
            "  SELECT n.nspname INTO esquema FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
            "WHERE c.oid = tabla;\n"
            "  -- what was added for a constraint that is gone\n"
            "  FOR i IN SELECT c.relname, substr(d.description, 4) AS original\n"
            "             FROM pg_index x JOIN pg_class c ON c.oid = x.indexrelid\n"
            "             JOIN pg_description d ON d.objoid = c.oid AND d.classoid = 'pg_class'::regclass "
            "AND d.objsubid = 0\n"
            "            WHERE x.indrelid = tabla AND d.description LIKE 'kd:%'\n"
            "  LOOP\n"
            "    IF NOT EXISTS (SELECT 1 FROM pg_index x JOIN pg_class c ON c.oid = x.indexrelid\n"
            "                    WHERE x.indrelid = tabla AND c.relname = i.original) THEN\n"
            "      EXECUTE format('DROP INDEX %I.%I', esquema, i.relname);\n"
            "    END IF;\n"
            "  END LOOP;\n"
            "  -- b-tree indexes on plain columns where some is text (the ones made here are on "
            "expressions;\n"
            "  -- a trigram index serves LIKE on the column itself)\n"
            "  FOR i IN SELECT c.relname, x.indisunique, x.indnkeyatts, x.indkey, x.indoption,\n"
            "                  EXISTS (SELECT 1 FROM pg_constraint r WHERE r.conindid = x.indexrelid\n"
            "                           AND r.conrelid = tabla AND r.contype IN ('p', 'u')) AS restriccion\n"
            "             FROM pg_index x JOIN pg_class c ON c.oid = x.indexrelid\n"
            "            WHERE x.indrelid = tabla AND x.indexprs IS NULL AND x.indpred IS NULL\n"
            "              AND c.relam = (SELECT oid FROM pg_am WHERE amname = 'btree')\n"
            "              AND NOT EXISTS (SELECT 1 FROM pg_description d WHERE d.objoid = c.oid\n"
            "                               AND d.classoid = 'pg_class'::regclass AND d.description LIKE "
            "'kd:%')\n"
            "  LOOP\n"
            "    columnas := '{}';\n"
            "    cambia := false;\n"
            "    FOR k IN 0 .. i.indnkeyatts - 1 LOOP\n"
            "      SELECT a.attname, coalesce(nullif(t.typbasetype, 0), t.oid) = ci AS texto INTO col\n"
            "        FROM pg_attribute a JOIN pg_type t ON t.oid = a.atttypid\n"
            "       WHERE a.attrelid = tabla AND a.attnum = i.indkey[k];\n"
            "      cambia := cambia OR col.texto;\n"
            "      columnas := columnas || (CASE WHEN col.texto THEN format('(%1)', "
            "quote_ident(col.attname))\n"
            "                                    ELSE quote_ident(col.attname) END\n"
            "        || CASE WHEN i.indoption[k] & 1 = 1 THEN ' DESC' ELSE '' END);\n"
            "    END LOOP;\n"
            "    CONTINUE WHEN NOT cambia;\n"
            "    IF i.restriccion THEN\n"
            "      -- a PRIMARY KEY or UNIQUE constraint keeps its index; a unique one beside it\n"
            "      nuevo := left(i.relname, 59) || '_kd';\n"
            "      CONTINUE WHEN to_regclass(format('%I.%I', esquema, nuevo)) IS NOT NULL;\n"
            "      EXECUTE format('CREATE UNIQUE INDEX %I ON %s (%s)', nuevo, tabla, "
            "array_to_string(columnas, ', '));\n"
            "      EXECUTE format('COMMENT ON INDEX %I.%I IS %L', esquema, nuevo, 'kd:' || i.relname);\n"
            "    ELSE\n"
            "      nuevo := left(i.relname, 54) || '_kdnuevo';\n"
            "      EXECUTE format('CREATE %s INDEX %I ON %s (%s)', CASE WHEN i.indisunique THEN 'UNIQUE' "
            "ELSE '' END,\n"
            "                     nuevo, tabla, array_to_string(columnas, ', '));\n"
            "      EXECUTE format('DROP INDEX %I.%I', esquema, i.relname);\n"
            "      EXECUTE format('ALTER INDEX %I.%I RENAME TO %I', esquema, nuevo, i.relname);\n"
            "    END IF;\n"
            "  END LOOP;\n"
            "END")
            .arg(claveTexto(QStringLiteral("%s"))));
}

// The CONVERT styles, from the same table SQLite uses: style → to_char pattern, style → order.
QString casoEstilos(bool orden)
{
    int cuantos = 0;
    const interno::EstiloFecha *e = interno::estilosFecha(&cuantos);
    QString r = QStringLiteral("CASE estilo");
    for (int i = 0; i < cuantos; ++i)
        r += QStringLiteral(" WHEN %1 THEN '%2'")
                 .arg(e[i].estilo)
                 .arg(orden ? QString(QChar::fromLatin1(e[i].orden)) : QLatin1String(e[i].formatoPg));
    return r + QStringLiteral(" END");
}

QStringList funciones()
{
    QStringList r;
    const QString ci = QStringLiteral("kdext.citext");
    r << funcion(QStringLiteral("kd.kd_getdate()"), QStringLiteral("timestamp"), QStringLiteral("sql"),
                 QStringLiteral("STABLE PARALLEL SAFE"),
                 QStringLiteral("SELECT LOCALTIMESTAMP(3)::timestamp(3)"));
    // The values of the session context: settings of the session under a name made from the key
    // (any text can be a key), an empty text counting as none.
    r << funcion(QStringLiteral("kd.kd_set_session_context(clave text, valor text)"), QStringLiteral("text"),
                 QStringLiteral("sql"), QStringLiteral("VOLATILE"),
                 QStringLiteral("SELECT set_config('kd_sesion.k' || md5(lower(clave)), coalesce(valor, ''), "
                                "false)"));
    r << funcion(
        QStringLiteral("kd.kd_session_context(clave text)"), QStringLiteral("text"), QStringLiteral("sql"),
        QStringLiteral("STABLE"),
        QStringLiteral("SELECT nullif(current_setting('kd_sesion.k' || md5(lower(clave)), true), '')"));
    r << funcion(QStringLiteral("kd.charindex(buscado text, texto text, desde integer)"),
                 QStringLiteral("integer"), QStringLiteral("plpgsql"), kInmutable,
                 QStringLiteral("DECLARE\n  d integer := greatest(desde, 1);\n  p integer;\nBEGIN\n"
                                "  IF buscado OPERATOR(pg_catalog.=) '' OR d > char_length(texto) THEN\n    "
                                "RETURN 0;\n  END IF;\n"
                                "  p := strpos(lower(substr(texto, d)), lower(buscado));\n"
                                "  RETURN CASE WHEN p = 0 THEN 0 ELSE p + d - 1 END;\nEND"));
    r << funcion(QStringLiteral("kd.charindex(buscado text, texto text)"), QStringLiteral("integer"),
                 QStringLiteral("sql"), kInmutable, QStringLiteral("SELECT kd.charindex(buscado, texto, 1)"));
    r << funcion(QStringLiteral("kd.kd_len(x text)"), QStringLiteral("integer"), QStringLiteral("sql"),
                 kInmutable, QStringLiteral("SELECT char_length(rtrim(x, ' '))"));
    for (const char *lado : {"left", "right"})
        r << funcion(
            QStringLiteral("kd.kd_%1(x text, n integer)").arg(QLatin1String(lado)), ci,
            QStringLiteral("plpgsql"), kInmutable,
            QStringLiteral(
                "BEGIN\n  IF n < 0 THEN\n    RAISE EXCEPTION 'Se pasó un parámetro de longitud no válido "
                "a la función %1.' USING ERRCODE = '22023';\n  END IF;\n  RETURN %2(x, n);\nEND")
                .arg(QString::fromLatin1(lado).toUpper(), QLatin1String(lado)));
    r << funcion(QStringLiteral("kd.kd_replicate(x text, n integer)"), ci, QStringLiteral("sql"), kInmutable,
                 QStringLiteral("SELECT CASE WHEN n < 0 THEN NULL ELSE repeat(x, n)::kdext.citext END"));
    r << funcion(QStringLiteral("kd.kd_space(n integer)"), ci, QStringLiteral("sql"), kInmutable,
                 QStringLiteral("SELECT CASE WHEN n < 0 THEN NULL ELSE repeat(' ', n)::kdext.citext END"));
    r << funcion(QStringLiteral("kd.kd_texto_fecha(fecha timestamp, estilo integer)"), ci,
                 QStringLiteral("plpgsql"), kInmutable,
                 QStringLiteral(
                     "DECLARE\n  formato text := %1;\nBEGIN\n  IF formato IS NULL THEN\n"
                     "    RAISE EXCEPTION '% no es un número de estilo válido al convertir de datetime a una "
                     "cadena de caracteres.', estilo USING ERRCODE = '22023';\n  END IF;\n"
                     "  RETURN to_char(fecha, formato);\nEND")
                     .arg(casoEstilos(false)));
    // Reading a date written in a style: as interno::leerFechaEstilo() does.
    r << funcion(
        QStringLiteral("kd.kd_fecha_texto(texto text, estilo integer)"), QStringLiteral("timestamp"),
        QStringLiteral("plpgsql"), kInmutable,
        QStringLiteral(
            "DECLARE\n"
            "  orden text := CASE WHEN estilo = 0 THEN 'D' ELSE %1 END;\n"
            "  t text := btrim(texto, E' \\t\\r\\n\\f\\v');\n"
            "  m text[];\n"
            "  y integer;\n"
            "  mes integer;\n"
            "  d integer;\n"
            "  hora text;\n"
            "  h text[];\n"
            "BEGIN\n"
            "  IF orden IS NULL THEN\n"
            "    RAISE EXCEPTION '% no es un número de estilo válido al convertir en datetime.', estilo "
            "USING ERRCODE = '22023';\n"
            "  END IF;\n"
            "  IF t = '' THEN\n"
            "    RETURN timestamp '1900-01-01';\n"
            "  END IF;\n"
            "  IF orden = 'T' THEN\n"
            "    hora := t;\n"
            "    y := 1900; mes := 1; d := 1;\n"
            "  ELSE\n"
            "    m := regexp_match(t, '^([0-9]{1,4})([-/.])([0-9]{1,2})\\2([0-9]{1,4})(.*)$');\n"
            "    IF m IS NOT NULL AND length(m[1]) = 4 AND length(m[4]) <= 2 THEN\n"
            "      y := m[1]::integer; mes := m[3]::integer; d := m[4]::integer;\n"
            "    ELSIF m IS NOT NULL AND length(m[1]) <= 2 AND length(m[4]) <> 3 AND orden IN ('D', 'M') "
            "THEN\n"
            "      y := m[4]::integer;\n"
            "      IF length(m[4]) <= 2 THEN\n"
            "        y := CASE WHEN y < 50 THEN 2000 + y ELSE 1900 + y END;\n"
            "      END IF;\n"
            "      IF orden = 'D' THEN\n"
            "        d := m[1]::integer; mes := m[3]::integer;\n"
            "      ELSE\n"
            "        mes := m[1]::integer; d := m[3]::integer;\n"
            "      END IF;\n"
            "    ELSE\n"
            "      m := regexp_match(t, '^([0-9]{4})([0-9]{2})([0-9]{2})(.*)$'); -- yyyyMMdd, in every "
            "style\n"
            "      IF m IS NULL THEN\n"
            "        RAISE EXCEPTION 'Error de conversión al convertir una cadena de caracteres en fecha y/u "
            "hora.' USING ERRCODE = '22007';\n"
            "      END IF;\n"
            "      y := m[1]::integer; mes := m[2]::integer; d := m[3]::integer; m[5] := m[4];\n"
            "    END IF;\n"
            "    hora := m[5];\n"
            "    IF hora <> '' THEN\n"
            "      IF hora !~ '^[ T]' THEN\n"
            "        RAISE EXCEPTION 'Error de conversión al convertir una cadena de caracteres en fecha y/u "
            "hora.' USING ERRCODE = '22007';\n"
            "      END IF;\n"
            "      hora := ltrim(hora, ' T');\n"
            "    END IF;\n"
            "  END IF;\n"
            "  h := CASE WHEN hora = '' THEN ARRAY['0', '0', '0', '0']\n"
            "       ELSE regexp_match(hora, "
            "'^([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2})(?:[.]([0-9]{1,3})[0-9]*)?)?$') END;\n"
            "  IF h IS NULL THEN\n"
            "    RAISE EXCEPTION 'Error de conversión al convertir una cadena de caracteres en fecha y/u "
            "hora.' USING ERRCODE = '22007';\n"
            "  END IF;\n"
            "  BEGIN\n"
            "    RETURN make_timestamp(y, mes, d, h[1]::integer, h[2]::integer,\n"
            "      coalesce(h[3], '0')::integer + rpad(coalesce(h[4], '0'), 3, '0')::integer / 1000.0);\n"
            "  EXCEPTION WHEN datetime_field_overflow OR invalid_datetime_format THEN\n"
            "    RAISE EXCEPTION 'Error de conversión al convertir una cadena de caracteres en fecha y/u "
            "hora.' USING ERRCODE = '22007';\n"
            "  END;\n"
            "END")
            .arg(casoEstilos(true)));
    r << funcion(QStringLiteral("kd.kd_fecha_texto(fecha timestamp, estilo integer)"),
                 QStringLiteral("timestamp"), QStringLiteral("sql"), kInmutable,
                 QStringLiteral("SELECT fecha"));
    const QString unidadMala = QStringLiteral(
        "RAISE EXCEPTION 'La parte de fecha \"%\" no es válida.', unidad USING ERRCODE = '22023';");
    r << funcion(
        QStringLiteral("kd.kd_dateadd(unidad text, n double precision, fecha timestamp)"),
        QStringLiteral("timestamp"), QStringLiteral("plpgsql"), kInmutable,
        QStringLiteral("DECLARE\n  k integer := trunc(n);\n  r timestamp;\nBEGIN\n  r := CASE unidad\n"
                       "    WHEN 'year' THEN fecha + make_interval(years => k)\n"
                       "    WHEN 'quarter' THEN fecha + make_interval(months => k * 3)\n"
                       "    WHEN 'month' THEN fecha + make_interval(months => k)\n"
                       "    WHEN 'week' THEN fecha + make_interval(weeks => k)\n"
                       "    WHEN 'day' THEN fecha + make_interval(days => k)\n"
                       "    WHEN 'dayofyear' THEN fecha + make_interval(days => k)\n"
                       "    WHEN 'weekday' THEN fecha + make_interval(days => k)\n"
                       "    WHEN 'hour' THEN fecha + make_interval(hours => k)\n"
                       "    WHEN 'minute' THEN fecha + make_interval(mins => k)\n"
                       "    WHEN 'second' THEN fecha + make_interval(secs => k)\n"
                       "    WHEN 'millisecond' THEN fecha + make_interval(secs => k / 1000.0)\n"
                       "  END;\n  IF r IS NULL THEN\n    %1\n  END IF;\n  RETURN r;\nEND")
            .arg(unidadMala));
    // DATEDIFF counts boundaries: the difference of these numbers (as interno does on SQLite).
    r << funcion(
        QStringLiteral("kd.kd_marca_fecha(unidad text, f timestamp)"), QStringLiteral("bigint"),
        QStringLiteral("plpgsql"), kInmutable,
        QStringLiteral(
            "DECLARE\n  dia bigint := to_char(f, 'J')::bigint;\n"
            "  ms bigint := floor(extract(epoch FROM f::time) * 1000)::bigint;\n"
            "  y bigint := extract(year FROM f)::bigint;\n"
            "  mes bigint := extract(month FROM f)::bigint;\n  r bigint;\nBEGIN\n  r := CASE unidad\n"
            "    WHEN 'year' THEN y\n"
            "    WHEN 'quarter' THEN y * 4 + (mes - 1) / 3\n"
            "    WHEN 'month' THEN y * 12 + mes - 1\n"
            "    WHEN 'week' THEN (dia + 1) / 7\n"
            "    WHEN 'day' THEN dia\n"
            "    WHEN 'dayofyear' THEN dia\n"
            "    WHEN 'weekday' THEN dia\n"
            "    WHEN 'hour' THEN dia * 24 + ms / 3600000\n"
            "    WHEN 'minute' THEN dia * 1440 + ms / 60000\n"
            "    WHEN 'second' THEN dia * 86400 + ms / 1000\n"
            "    WHEN 'millisecond' THEN dia * 86400000 + ms\n"
            "  END;\n  IF r IS NULL THEN\n    %1\n  END IF;\n  RETURN r;\nEND")
            .arg(unidadMala));
    r << funcion(
        QStringLiteral("kd.kd_datediff(unidad text, desde timestamp, hasta timestamp)"),
        QStringLiteral("integer"), QStringLiteral("sql"), kInmutable,
        QStringLiteral(
            "SELECT (kd.kd_marca_fecha(unidad, hasta) - kd.kd_marca_fecha(unidad, desde))::integer"));
    r << funcion(QStringLiteral("kd.kd_datepart(unidad text, fecha timestamp)"), QStringLiteral("integer"),
                 QStringLiteral("plpgsql"), kInmutable,
                 QStringLiteral(
                     "DECLARE\n  r integer;\nBEGIN\n  r := CASE unidad\n"
                     "    WHEN 'year' THEN extract(year FROM fecha)\n"
                     "    WHEN 'quarter' THEN extract(quarter FROM fecha)\n"
                     "    WHEN 'month' THEN extract(month FROM fecha)\n"
                     "    WHEN 'dayofyear' THEN extract(doy FROM fecha)\n"
                     "    WHEN 'day' THEN extract(day FROM fecha)\n"
                     "    WHEN 'week' THEN (extract(doy FROM fecha)::integer - 1\n"
                     "                      + extract(dow FROM date_trunc('year', fecha))::integer) / 7 + 1\n"
                     "    WHEN 'weekday' THEN extract(dow FROM fecha) + 1\n"
                     "    WHEN 'hour' THEN extract(hour FROM fecha)\n"
                     "    WHEN 'minute' THEN extract(minute FROM fecha)\n"
                     "    WHEN 'second' THEN floor(extract(second FROM fecha))\n"
                     "    WHEN 'millisecond' THEN floor(extract(milliseconds FROM fecha))::integer % 1000\n"
                     "  END;\n  IF r IS NULL THEN\n    %1\n  END IF;\n  RETURN r;\nEND")
                     .arg(unidadMala));
    r << funcion(QStringLiteral("kd.kd_isnumeric(x text)"), QStringLiteral("integer"), QStringLiteral("sql"),
                 QStringLiteral("IMMUTABLE PARALLEL SAFE"),
                 QStringLiteral("SELECT CASE WHEN t IS NULL OR t = '' THEN 0\n"
                                "  WHEN t ~ '^([-+]?[$]?|[$][-+]?)[0-9,]*([.][0-9]*)?([eEdD][-+]?[0-9]+)?$'\n"
                                "   AND t !~ '^[^0-9]*[eEdD]' THEN 1 ELSE 0 END\n"
                                "FROM (SELECT btrim(x, E' \\t\\r\\n\\f\\v') AS t) s"));
    r << funcion(QStringLiteral("kd.kd_isnumeric(x double precision)"), QStringLiteral("integer"),
                 QStringLiteral("sql"), QStringLiteral("IMMUTABLE PARALLEL SAFE"),
                 QStringLiteral("SELECT CASE WHEN x IS NULL THEN 0 ELSE 1 END"));
    r << funcion(QStringLiteral("kd.kd_redondear(x numeric, n integer)"), QStringLiteral("numeric"),
                 QStringLiteral("sql"), kInmutable, QStringLiteral("SELECT round(x, n)"));
    r << funcion(QStringLiteral("kd.kd_redondear(x double precision, n integer)"),
                 QStringLiteral("double precision"), QStringLiteral("sql"), kInmutable,
                 QStringLiteral("SELECT round(x::numeric, n)::double precision"));
    r << funcion(QStringLiteral("kd.kd_redondear(x integer, n integer)"), QStringLiteral("integer"),
                 QStringLiteral("sql"), kInmutable, QStringLiteral("SELECT round(x::numeric, n)::integer"));
    r << funcion(QStringLiteral("kd.kd_redondear(x bigint, n integer)"), QStringLiteral("bigint"),
                 QStringLiteral("sql"), kInmutable, QStringLiteral("SELECT round(x::numeric, n)::bigint"));
    // "Contains" searches of one or two letters, which the trigram indexes cannot narrow: the
    // characters and the pairs of adjacent characters of two texts in lower case (what ILIKE
    // compares), kept by a GIN index on the expression; and whether a row's texts hold every one of
    // `buscadas` (words of one or two characters, separated by blanks), an expression the planner
    // puts in place of the call so that the index serves it. A missing text gives nothing of its
    // own; every name qualified, as an index calls it under any search_path. The pairs come from
    // a text's characters zipped with the same shifted by one; repeated ones are left in, as
    // containment and the index ignore them. Costed at ten operators: as a filter it runs after
    // the LIKE, on the rows that LIKE lets through.
    r << funcion(
        QStringLiteral("kd.kd_letras(a text, b text)"), QStringLiteral("text[]"), QStringLiteral("sql"),
        QStringLiteral("IMMUTABLE PARALLEL SAFE COST 10"),
        QStringLiteral("SELECT ARRAY(SELECT g FROM (SELECT pg_catalog.string_to_array(pg_catalog.lower(a), "
                       "NULL) UNION ALL SELECT pg_catalog.string_to_array(pg_catalog.lower(b), NULL)) s(c), "
                       "ROWS FROM (pg_catalog.unnest(c), pg_catalog.unnest(c[2:])) u(x, y), LATERAL "
                       "(VALUES (x), (x OPERATOR(pg_catalog.||) y)) v(g) WHERE g IS NOT NULL)"));
    r << funcion(QStringLiteral("kd.kd_tiene_letras(a text, b text, buscadas text)"),
                 QStringLiteral("boolean"), QStringLiteral("sql"), QStringLiteral("IMMUTABLE PARALLEL SAFE"),
                 QStringLiteral("SELECT kd.kd_letras(a, b) OPERATOR(pg_catalog.@>) "
                                "pg_catalog.string_to_array(pg_catalog.lower(buscadas), ' ')"));
    // Whether the planner expects at most one article in fifty to hold every one of `buscadas`,
    // from the statistics of the letters index (the articles of the caller's search_path). Above
    // that the search reads the articles in the order of the description and finds its hundredth
    // row sooner than the index gives every row that holds them.
    r << funcion(QStringLiteral("kd.kd_letras_pocas(buscadas text)"), QStringLiteral("boolean"),
                 QStringLiteral("plpgsql"), QStringLiteral("VOLATILE"),
                 QStringLiteral(
                     "DECLARE\n"
                     "  letras json;\n"
                     "  todas json;\n"
                     "BEGIN\n"
                     "  EXECUTE pg_catalog.format('EXPLAIN (FORMAT JSON) SELECT 1 FROM v_ma_articulos WHERE "
                     "kd.kd_tiene_letras(descripcion, idarticulo, %L)', buscadas) INTO letras;\n"
                     "  EXECUTE 'EXPLAIN (FORMAT JSON) SELECT 1 FROM v_ma_articulos' INTO todas;\n"
                     "  RETURN (letras->0->'Plan'->>'Plan Rows')::float8 <= "
                     "0.02 * (todas->0->'Plan'->>'Plan Rows')::float8;\n"
                     "END"));
    return r;
}

} // namespace

QStringList extensionCitextPostgres()
{
    // Installed by the program when absent; found elsewhere (in public, typically), moved after kd
    // on the search_path when this login owns the extension and its type and may create in kdext
    // (a superuser; one that a login installed as trusted has its objects owned by the bootstrap
    // superuser); otherwise used where it is.
    return {QStringLiteral("CREATE SCHEMA IF NOT EXISTS kdext"),
            QStringLiteral(
                "DO $do$\nBEGIN\n  IF NOT EXISTS (SELECT 1 FROM pg_extension WHERE extname = 'citext') THEN\n"
                "    CREATE EXTENSION citext SCHEMA kdext;\n"
                "  ELSIF EXISTS (SELECT 1 FROM pg_extension e JOIN pg_namespace n ON n.oid = e.extnamespace "
                "JOIN pg_type t ON t.typnamespace = n.oid AND t.typname = 'citext' WHERE e.extname = "
                "'citext' AND "
                "n.nspname <> 'kdext' AND pg_has_role(e.extowner, 'USAGE') AND pg_has_role(t.typowner, "
                "'USAGE') AND has_schema_privilege('kdext', 'CREATE')) THEN\n"
                "    ALTER EXTENSION citext SET SCHEMA kdext;\n  END IF;\nEND\n$do$")};
}

QString consultaEsquemaCitextPostgres()
{
    return QStringLiteral("SELECT n.nspname, has_schema_privilege(n.oid, 'USAGE') FROM pg_extension e JOIN "
                          "pg_namespace n ON n.oid = e.extnamespace WHERE e.extname = 'citext'");
}

QStringList preparacionPostgres(const QString &esquemaCitext)
{
    QStringList r;
    r << QStringLiteral("CREATE SCHEMA IF NOT EXISTS kd");
    r << QStringLiteral("CREATE SCHEMA IF NOT EXISTS kdtexto");
    r << QStringLiteral("GRANT USAGE ON SCHEMA kd, kdext, kdtexto TO PUBLIC");
    r << comparacion();
    r << suma();
    r << dominios();
    r << indices();
    r << funciones();
    if (esquemaCitext == u"kdext")
        return r;
    // The statements name citext's type and operators by kdext; citext is elsewhere (a schema named in
    // lower case: esquemaCitextUtilizable()).
    const QString esquema = lexico::nombreMotor(esquemaCitext, Motor::PostgreSQL);
    for (QString &s : r)
        s.replace(QStringLiteral("kdext.citext"), esquema + QStringLiteral(".citext"))
            .replace(QStringLiteral("OPERATOR(kdext."), QStringLiteral("OPERATOR(%1.").arg(esquema));
    return r;
}

bool esquemaCitextUtilizable(const QString &esquema, const QString &esquemaCitext)
{
    // Before kd on the search_path, citext's operators would hide kd's.
    const QString primero = esquema.isEmpty() ? QStringLiteral("public") : esquema.toLower();
    return !esquemaCitext.isEmpty() && esquemaCitext == esquemaCitext.toLower() && esquemaCitext != primero &&
           esquemaCitext != u"kd" && esquemaCitext != u"kdtexto" && esquemaCitext != u"pg_catalog";
}

QString searchPathPostgres(const QString &esquema, const QString &esquemaCitext)
{
    // pg_catalog named after kdtexto: unnamed, it would be searched first. citext's schema where
    // kdext is, after kd (public already is, when the company has a schema of its own).
    QString despues = QStringLiteral("kd, kdext");
    if (esquemaCitext != u"kdext" && !(esquemaCitext == u"public" && !esquema.isEmpty()))
        despues += QStringLiteral(", ") + lexico::nombreMotor(esquemaCitext, Motor::PostgreSQL);
    if (esquema.isEmpty())
        return QStringLiteral("public, kdtexto, pg_catalog, ") + despues;
    return esquema + QStringLiteral(", kdtexto, pg_catalog, ") + despues + QStringLiteral(", public");
}

namespace interno {

QString indicesTextoPg(const QString &tablaSql)
{
    return QStringLiteral("SELECT kd.asegurar_indices_texto('%1')")
        .arg(QString(tablaSql).replace(u'\'', QStringLiteral("''")));
}

} // namespace interno

} // namespace SqlDialecto
