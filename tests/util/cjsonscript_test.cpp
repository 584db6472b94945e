// The JSON command script: output, named values, choices, placeholders, dialogs and failures.
#include "platform/errorvb.h"
#include "support/dialogos_prueba.h"
#include "util/cjsonscript.h"

#include <gtest/gtest.h>

namespace {

TEST(cJSONScript, Outputs)
{
    struct Caso {
        const char *script;
        QString salida;
    };
    const Caso casos[] = {
        {"[{'set':{'name':'n','value':'Ana'}},'Hola ',{'get':{'name':'n','default':'?'}}]",
         QStringLiteral("Hola Ana")},
        {"[{'get':{'name':'nunca','default':{'return':'por defecto'}}}]", QStringLiteral("por defecto")},
        {"[{'precio':{'a':'1','b':'2'}}]", QStringLiteral("<%PRECIO(1,2)%>")},
        {"[{'Stock':'A-1'}, {'vacio':{}}]", QStringLiteral("<%STOCK(A-1)%><%VACIO()%>")},
        {"[null, 'a', [1.5, true, null]]", QStringLiteral("nulla1.5truenull")},
        {"[{'if':{'value1':'10','value2':'9','type':'gt','true':'mayor','false':'menor'}}]",
         QStringLiteral("menor")},
        {"[{'IF':{'value1':'abc','value2':'ABC','type':'EQ','true':'igual','false':'distinto'}}]",
         QStringLiteral("igual")},
        {"[{'if':{'value1':'b','value2':'a','type':'gte','true':'si','false':'no'}}]", QStringLiteral("si")},
        {"[{'if':{'value1':'a','value2':'a','type':'lt','true':'si','false':'no'}}]", QStringLiteral("no")},
        {"[{'if':{'value1':'a','value2':'a','type':'raro','true':'si','false':'no'}}]", QStringLiteral("no")},
        {"[{'switch':{'case':{'return':'B'},'default':'ninguno','items':[{'case':'a','return':'uno'},"
         "{'case':'b','return':{'return':'dos'}}]}}]",
         QStringLiteral("dos")},
        {"[{'switch':{'case':'z','default':'ninguno','items':[{'case':'a','return':'uno'}]}}]",
         QStringLiteral("ninguno")},
        // A command given a text reads the parameters of the previous command of the same object.
        {"[{'set':{'name':'x','value':'1'},'get':'x'}]", QStringLiteral("1")},
        {"[{}]", QStringLiteral("")},
        {"{}", QStringLiteral("")},
    };
    for (const Caso &c : casos) {
        cJSONScript s;
        EXPECT_EQ(s.Eval(QString::fromUtf8(c.script)), c.salida) << c.script;
        EXPECT_EQ(s.Depth(), 0) << c.script;
    }
}

TEST(cJSONScript, NamedValuesLastAcrossScripts)
{
    cJSONScript s;
    EXPECT_EQ(s.Vars(), nullptr);
    s.Eval(QStringLiteral("[{'set':{'name':'total','value':[{'return':'1'},'2']}}]"));
    s.Eval(QStringLiteral("[{'set':{'name':'total','value':'3'}}, {'get':{'name':'sinvalor'}}]"));
    EXPECT_EQ(s.Eval(QStringLiteral("[{'get':{'name':'total'}}]")), QStringLiteral("3"));
    ASSERT_NE(s.Vars(), nullptr);
    // A name read before it was set is kept, empty.
    EXPECT_EQ(s.Vars()->Keys(), (QStringList{QStringLiteral("total"), QStringLiteral("sinvalor")}));
    EXPECT_EQ(s.Vars()->valor(QStringLiteral("sinvalor")).tipo(), JSON::Nodo::Tipo::Vacio);
    // Names compare exactly.
    EXPECT_EQ(s.Eval(QStringLiteral("[{'get':{'name':'TOTAL','default':'-'}}]")), QStringLiteral("-"));
}

TEST(cJSONScript, DialogsGoThroughTheDialogService)
{
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    dialogos->responderTexto(QStringLiteral("Juan"));
    cJSONScript s;
    EXPECT_EQ(s.Eval(QStringLiteral("[{'alert':{'message':['Hola ',{'return':'mundo'}],'title':'Aviso'}},"
                                    "{'input':{'prompt':'Nombre','title':'Datos','default':'?'}}]")),
              QStringLiteral("Juan"));
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_EQ(dialogos->vistos()[0].texto, QStringLiteral("Hola mundo"));
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(dialogos->vistos()[0].icono, vbInformation);
    EXPECT_EQ(dialogos->vistos()[1].texto, QStringLiteral("Nombre"));
    EXPECT_EQ(dialogos->vistos()[1].titulo, QStringLiteral("Datos"));
    EXPECT_EQ(dialogos->vistos()[1].porDefecto, QStringLiteral("?"));
}

TEST(cJSONScript, ScriptsThatDoNotParseShowTheParserErrors)
{
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    cJSONScript s;
    EXPECT_EQ(s.Eval(QStringLiteral("['a', {'b':1,'b':2}]")), QString());
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Parser Error"));
    EXPECT_EQ(dialogos->vistos()[0].icono, vbExclamation);
    // The object ends at its repeated key; what is left of it then fails the array too.
    EXPECT_TRUE(dialogos->vistos()[0].texto.startsWith(
        QStringLiteral("Esta clave ya está asociada a un elemento de esta colección: b\r\n")));
    EXPECT_EQ(s.Eval(QStringLiteral("12")), QString());
    EXPECT_EQ(dialogos->vistos()[1].texto, QStringLiteral("Invalid JSON"));
}

TEST(cJSONScript, ObjectRequired)
{
    const char *scripts[] = {
        "{'a':'x'}", // an object in place of the array
        "[1]",       // a number at the top level
        "[true]",
        "[{'alert':5}]",              // a command whose value is neither a text nor an object
        "[{'get':'sin parametros'}]", // a text with no earlier parameters to read
    };
    for (const char *script : scripts) {
        cJSONScript s;
        try {
            s.Eval(QString::fromUtf8(script));
            ADD_FAILURE() << "sin error: " << script;
        } catch (const ErrorVB &e) {
            EXPECT_EQ(e.Number, 424) << script;
        }
        EXPECT_EQ(s.Depth(), 0) << script;
    }
}

TEST(cJSONScript, NestingLimit)
{
    // Each array level is one call: 41 nested calls run, the 42nd gives the error text in its place.
    auto anidado = [](int niveles) {
        return QString(niveles, u'[') + QStringLiteral("'x'") + QString(niveles, u']');
    };
    cJSONScript s;
    EXPECT_EQ(s.Eval(QStringLiteral("[") + anidado(40) + u']'), QStringLiteral("x"));
    EXPECT_EQ(s.Eval(QStringLiteral("[") + anidado(41) + u']'), cJSONScript::NivelExcedido);
    EXPECT_EQ(s.Depth(), 0);
}

} // namespace
