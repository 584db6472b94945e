// The e-mail template of a document type on the engine of this run: the first active row whose
// activator codes hold the type, the type's apostrophes and wildcards matched as typed.
#include "messaging/mail/plantilla_email.h"

#include "messaging/mensajeria_prueba.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PlantillaEmail : public prueba::ConMensajeria {
protected:
    // Adds a template with a given state. Mensaje is stored as NULL to see how it is read back,
    // and sin may be NULL too.
    void plantilla(int id, const QString &activador, int baja, const Valor &sin, const QString &asunto)
    {
        sql(u"INSERT INTO V_MA_EMAIL (id, CodigoActivador, baja, SinConfirmacion, De, Para, Asunto, Mensaje) "
            "VALUES (?, ?, ?, ?, 'v@e.com', 'p@e.com', ?, NULL)"_s,
            {Valor(id), Valor(activador), Valor(baja), sin, Valor(asunto)});
    }
};

TEST_F(PlantillaEmail, LaPrimeraActivaQueNombraElTipo)
{
    // Lowest id but given up: it would win for "FC" if baja were not looked at.
    plantilla(1, u"FC,FCC"_s, 1, Valor(true), u"De baja"_s);
    // SinConfirmacion is NULL here and must read as false.
    plantilla(2, u"FC,FCC"_s, 0, Valor(), u"Su factura"_s);
    plantilla(3, u"PR,FC"_s, 0, Valor(true), u"Otra"_s);
    plantilla(4, u"O'C,50%"_s, 0, Valor(true), u"Literal"_s);
    struct Caso {
        QString tc;
        std::optional<QString> asunto;
        bool sinConfirmacion;
    };
    // "fc" finds row 2 whatever the case. "5%" and "F_" would match "50%" and "FC" if the
    // wildcards were live, so they must find nothing. An empty type gets the first active row.
    const Caso casos[] = {
        {u"fc"_s, u"Su factura"_s, false}, {u"PR"_s, u"Otra"_s, true},
        {u"RM"_s, std::nullopt, false},    {u"O'C"_s, u"Literal"_s, true},
        {u"50%"_s, u"Literal"_s, true},    {u"5%"_s, std::nullopt, false},
        {u"F_"_s, std::nullopt, false},    {QString(), u"Su factura"_s, false},
    };
    for (const Caso &c : casos) {
        const auto p = Mensajeria::LeePlantillaEmail(c.tc);
        // Fatal, so that a wrong presence stops here and p is not read while empty.
        ASSERT_EQ(p.has_value(), c.asunto.has_value()) << c.tc.toStdString();
        if (!p)
            continue;
        EXPECT_EQ(p->Asunto, *c.asunto) << c.tc.toStdString();
        EXPECT_EQ(p->SinConfirmacion, c.sinConfirmacion) << c.tc.toStdString();
        EXPECT_EQ(p->De, u"v@e.com"_s);
        // The NULL message comes back as empty text.
        EXPECT_EQ(p->Mensaje, QString());
    }
}

} // namespace
