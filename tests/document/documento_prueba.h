#pragma once
// Fixture of the document tests that read the database: the settings fixture (the program's
// database object open on a fresh database of this run's engine, the schema applied), the four line
// grids of a document form with their editors, each grid watched by QAbstractItemModelTester, and
// texts measured at 100 twips a character, so that W(n) is n × 100.

#include "db/db_dll.h"
#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "document/servicios/clscmncptes.h"
#include "platform/color_vb.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"

#include <memory>
#include <QAbstractItemModelTester>

namespace prueba {

// White, as the grids keep a cell's colour.
inline constexpr ColorVB Blanco = ColorRGB(255, 255, 255);

class ConDocumento : public ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        for (GrillaFlex *g : {&g1, &g2, &g3, &g4})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                g, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }
    void TearDown() override
    {
        testers.clear();
        ConAjustes::TearDown();
    }

    // A setting of group "DATOS".
    void ajuste(const char *clave, const QString &valor)
    {
        fila(QString::fromLatin1(clave), DB_Dll::SQLValue(Valor(valor)));
    }
    void ajuste(const char *clave, const char *valor) { ajuste(clave, QString::fromUtf8(valor)); }
    // A document type of the system.
    void tipo(const char *codigo, const char *sistema)
    {
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA) VALUES (%1, 1, %2)")
                          .arg(DB_Dll::SQLValue(Valor(codigo)), DB_Dll::SQLValue(Valor(sistema))));
    }
    // The four grids laid out for the type, with a new document-services object.
    void disponer(const QString &tc)
    {
        ClsCmnCptes c;
        c.InicializaGrids(&g1, &g2, &g3, &txtEdit, &txtEdit2, &txtEdit3, medidorFijo(100), tc, &g4);
    }
    // The widths of the columns of a grid.
    static QList<int> anchos(const GrillaFlex &g)
    {
        QList<int> r;
        for (int c = 0; c < g.Cols(); ++c)
            r << g.ColWidth(c);
        return r;
    }
    // The columns of a grid that are shown.
    static QList<int> visibles(const GrillaFlex &g)
    {
        QList<int> r;
        for (int c = 0; c < g.Cols(); ++c)
            if (g.ColWidth(c) > 0)
                r << c;
        return r;
    }

    DialogosDePrueba dialogosInesperados; // a dialog no test asked for fails it
    GrillaFlex g1, g2, g3, g4;
    EditorCelda txtEdit{QStringLiteral("txtEdit")};
    EditorCelda txtEdit2{QStringLiteral("txtEdit2")};
    EditorCelda txtEdit3{QStringLiteral("txtEdit3")};
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

} // namespace prueba
