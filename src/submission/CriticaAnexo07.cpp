#include "CriticasAnexos.h"
#include "CriticasMovimento.h"

#include "platform/Banco.h"
#include "shell/Estado.h"

void Critica07(ContextoCritica& c)
{
    const QString titulo = QStringLiteral("07 - Restos a pagar por Poder e Órgão");
    // The texts name the columns as the window's headings do; some carry "do Anexo".
    const struct
    {
        const char* coluna;
        const char* nulo;
        const char* naoNumerico;
    } valores[] = {
        {"RPPInscritosExercAnt", "R.P.Proces. Insc. em Exerc. Anteriores não informado.",
         "R.P.Proces. Insc. em Exerc. Anteriores não numérico."},
        {"RPPInscritosExercRef", "R.P.Proces. Insc. em 31 de Dezembro de 2015 do Anexo não informado.",
         "R.P.Proces. Insc. em 31 de Dezembro de 2015 não numérico."},
        {"RPPCancelados", "R.P.Proces. Cancelados do Anexo não informado.",
         "R.P.Proces. Cancelados não numérico."},
        {"RPPPagos", "R.P.Proces. Pagos do Anexo não informado.", "R.P.Proces. Pagos não numérico."},
        {"RPPAPagar", "Saldo(a) não informado.", "Saldo(a) não numérico."},
        {"RPNPInscritosExercAnt", "R.P.não Proces.Inscritos em Exercicios Anteriores não informado.",
         "R.P.não Proces.Inscritos em Exercicios Anteriores não numérico."},
        {"RPNPInscritos", "R.P.não Proces.Inscritos em 31 de Dezembro de 2015 não informado.",
         "R.P.não Proces.Inscritos em 31 de Dezembro de 2015 não numérico."},
        {"RPNPCancelados", "R.P.não Proces.Cancelados não informado.",
         "R.P.não Proces.Cancelados não numérico."},
        {"RPNPPagos", "R.P.não Proces.Pagos não informado.", "R.P.não Proces.Pagos não numérico."},
        {"RPNPAPagar", "Saldo(b) não informado.", "Saldo(b) não numérico."},
        {"SaldoTotalRestosPagar", "Saldo Total(a+b) não informado.",
         "Saldo Total(a+b) não numérico."},
    };
    Consulta r = c.banco.consulta(
        QStringLiteral("SELECT * FROM tabAnexo07Movimento WHERE BimReferencia = ?"),
        {c.estado.BimReferenciaAtual});
    if (r.eof()) {
        MovimentoAusente(c, titulo);
        return;
    }
    for (; !r.eof(); r.proximo())
        for (const auto& v : valores)
            TestaValor(c, titulo, r.valor(QString::fromLatin1(v.coluna)),
                       {QString::fromUtf8(v.nulo), QString::fromUtf8(v.naoNumerico)});
}
