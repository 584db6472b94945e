/*
 * Tests write their rows straight into the database through sql(), then let the station read them
 * and check the result with uno() and cuenta(). The row helpers share the same troop, sheet and
 * dates by default, so a test spells out only what matters to it. prepara() has to run before the
 * station first asks for a species, which is why fixtures call it ahead of Form_Load.
 */
#pragma once
// A packing floor for the packing station's tests: the operator "EMPAQ'1", a station whose species menu
// answers what the test says (and counts its calls), and helpers that write runs, boxes, pieces,
// articles and settings.

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"
#include "weighing/empaque/estacion_empaque.h"

#include <QString>

namespace prueba {

class ConEmpaque : public ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        ModGlobal::InstalaLectorAjustes();
        // The apostrophe makes SQL that joins the name in unescaped fail.
        ModGlobal::gUsuarioLogeado = QStringLiteral("EMPAQ'1");
    }

    void sql(const QString &texto, const QList<Valor> &valores = {}) { db->gCnn().Execute(texto, valores); }
    void sql(const char *texto) { sql(QString::fromUtf8(texto)); }
    // The row is a hash without column order, so the query should select a single column. No row
    // gives an empty text, which cuenta() turns into 0.
    QString uno(const QString &consulta)
    {
        const auto f = filas(consulta);
        return f.isEmpty() ? QString() : f.first().begin().value().textoNoNulo();
    }
    int cuenta(const QString &consulta) { return uno(consulta).toInt(); }

    // A station whose species menu answers `especie` ("OVINO", "BOVINO" or "" for a closed menu).
    void prepara(Empaque::EstacionEmpaque &e)
    {
        // especie is read at each call, so a test can change the answer between menus. The first
        // option starting with it wins, and the empty case is tested apart because every text
        // starts with an empty one.
        e.MenuOpciones = [this](const QString &titulo, const QStringList &opciones) {
            ++menus;
            tituloMenu = titulo;
            for (const QString &o : opciones)
                if (!especie.isEmpty() && o.startsWith(especie))
                    return o;
            return QString();
        };
    }

    // A run's header row; `fin` its end (empty: open).
    void cabecera(int run, const QString &fin = {}, const QString &controladoPor = QStringLiteral("EMPAQUE"))
    {
        sql(QStringLiteral(
                "INSERT INTO V_MV_TROPA_EMPAQUE_CAB (IDPREPARACION, FECHA_INICIO, USUARIO, CONTROLADOPOR, "
                "FECHA_FINALIZACION) VALUES (?, '2026-05-04 07:00:00', 'OTRO', ?, ?)"),
            {Valor(run), Valor(controladoPor), fin.isEmpty() ? Valor::Null() : Valor(fin)});
    }
    // A box of a run; its id.
    int caja(int run, int secuencia, const QString &articulo, double kg, int tropa = 41, int planilla = 7,
             const QString &comprobante = {}, const QString &fecha = QStringLiteral("2026-05-04"))
    {
        // With a document number the box also gets the type FC, so 0001-00000007 is reported as
        // "FC 0001-00000007"; without one both columns are null.
        sql(QStringLiteral(
                "INSERT INTO V_MV_TROPA_EMPAQUE (IDPLANILLA, IDTROPA, ORDEN, SECUENCIA, KG, IDARTICULO, TC, "
                "IDCOMPROBANTE, FECHAELABORACION, FECHAALTA, CLAVEROMANEO, IDPREPARACION, BULTOS, "
                "CONGELADO, ALVACIO, OBSERVACIONES) VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, "
                "'2026-05-04 08:00:00', 57, ?, 3, 1, 1, 'NOTA O''HARA')"),
            {Valor(planilla), Valor(tropa), Valor(secuencia), Valor(kg),
             articulo.isEmpty() ? Valor::Null() : Valor(ToziJix2::CodigoFormateado(articulo, 25)),
             comprobante.isEmpty() ? Valor::Null() : Valor(QStringLiteral("FC")),
             comprobante.isEmpty() ? Valor::Null() : Valor(comprobante),
             fecha.isEmpty() ? Valor::Null() : Valor(fecha), Valor(run)});
        // The highest id is the new box's as long as ids grow and nothing else inserts in between.
        return cuenta(QStringLiteral("SELECT MAX(ID) FROM V_MV_TROPA_EMPAQUE"));
    }
    // A quartered piece, marked for `run` when given; its id.
    int cuarteo(const QString &run = {}, double kg = 30)
    {
        // A run sets both IDCOMPROBANTE and TC; without one both stay null and the piece counts as
        // free.
        sql(QStringLiteral(
                "INSERT INTO V_MV_TROPA_CUARTEODESP (IDTROPA, IDPLANILLA, SECUENCIA, IDARTICULO, KG, "
                "FECHAELABORACION, IDCOMPROBANTE, TC) VALUES (41, 7, 1, 'CDEL', ?, '2026-05-04', ?, ?)"),
            {Valor(kg), run.isEmpty() ? Valor::Null() : Valor(run),
             run.isEmpty() ? Valor::Null() : Valor(QStringLiteral("EMP"))});
        return cuenta(QStringLiteral("SELECT MAX(ID) FROM V_MV_TROPA_CUARTEODESP"));
    }
    void articulo(const QString &codigo, const QString &descripcion,
                  const QString &tipo = QStringLiteral("DES"), const QString &rubro = QStringLiteral("B"))
    {
        // The code is fitted to 25 as in caja(), so a box and its article carry the same key.
        sql(QStringLiteral(
                "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDRUBRO) VALUES (?, ?, ?, ?)"),
            {Valor(ToziJix2::CodigoFormateado(codigo, 25)), Valor(descripcion),
             Valor(ToziJix2::CodigoFormateado(tipo)), Valor(ToziJix2::CodigoFormateado(rubro))});
    }
    void ajuste(const char *clave, const char *valor)
    {
        fila(QString::fromLatin1(clave), DB_Dll::SQLValue(Valor(QString::fromUtf8(valor))));
    }

    DialogosDePrueba dialogos;
    QString especie = QStringLiteral("BOVINO");
    // Counts from the first menu, those of loading included, so compare against a value taken just
    // before the step under test.
    int menus = 0;
    QString tituloMenu;
};

} // namespace prueba
