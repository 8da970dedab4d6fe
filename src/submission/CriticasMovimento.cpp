#include "CriticasMovimento.h"

#include "ValoresCritica.h"

#include "platform/Banco.h"
#include "shell/Estado.h"

void MovimentoAusente(ContextoCritica& c, const QString& titulo)
{
    c.problemas.InsereProblema(titulo, ProblemaMovimentoPadrao, SolucaoMovimentoPadrao);
}

int CamposInvalidos(ContextoCritica& c, const QString& titulo, const QString& movimento,
                    const QString& catalogo, Periodos periodos, const QList<int>& excecoes)
{
    QString sql = QStringLiteral("SELECT Campo FROM %1 WHERE Campo NOT IN (SELECT Campo FROM %2 "
                                 "WHERE Campo IS NOT NULL)")
                      .arg(Identificador(movimento), Identificador(catalogo));
    QVariantList parametros;
    if (periodos == Periodos::Aberto) {
        sql += QStringLiteral(" AND BimReferencia = ?");
        parametros << c.estado.BimReferenciaAtual;
    }
    for (int linha : excecoes) {
        sql += QStringLiteral(" AND Campo <> ?");
        parametros << linha;
    }
    int n = 0;
    for (Consulta r = c.banco.consulta(sql, parametros); !r.eof(); r.proximo(), ++n)
        c.problemas.InsereProblema(titulo, QStringLiteral("Campo: ") + r.texto(0),
                                   QStringLiteral(" - Foi digitado um movimento para um campo "
                                                  "inválido."),
                                   QStringLiteral("Excluir o(s) registro(s) com este campo."));
    return n;
}

bool ValorAusente(const QVariant& v)
{
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

bool TestaValor(ContextoCritica& c, const QString& titulo, const QVariant& v,
                const TextosValor& textos)
{
    if (v.isNull()) {
        c.problemas.InsereProblema(titulo, textos.nulo, textos.solucaoNulo);
        return true;
    }
    if (NaoMonetario(v)) {
        c.problemas.InsereProblema(titulo, textos.naoNumerico, textos.solucaoNaoNumerico);
        return true;
    }
    return false;
}
