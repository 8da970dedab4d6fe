#include "CriticasAnexos21e25.h"

#include "ArmazemAnexo21.h"
#include "ArmazemAnexo25.h"
#include "shell/Documentos.h"
#include "store/CriticasRegistros.h"
#include "store/ValoresBanco.h"

namespace {

const QChar CR(13);

} // namespace

// --- Annex 21 ---

FaltasRegistro ValidaConvenioAnexo21(const Banco& banco, const Convenio& c,
                                     const FalhaCritica& falha)
{
    return ExecutaValidacao(QStringLiteral("Erro ao tentar validar dados do Anexo 21 - Convênios"),
                            falha, [&](QString& m) {
                                if (CampoVazio(c.numeroProcesso))
                                    m += QStringLiteral("*Número do Processo.") + CR;
                                QString cnpj = c.cnpjRecebedor.trimmed();
                                if (Documentos::ValidaCNPJ(banco, cnpj).isEmpty())
                                    m += QStringLiteral("*CNPJ do Recebedor.") + CR;
                                if (CampoVazio(c.nomeRecebedor))
                                    m += QStringLiteral("*Nome do Recebedor.") + CR;
                                if (CampoVazio(c.objeto))
                                    m += QStringLiteral("*Objeto da Formalização.") + CR;
                                if (CampoVazio(c.fonteRecurso01))
                                    m += QStringLiteral("*Fonte de Recursos 01.") + CR;
                                if (!c.valorFonte01)
                                    m += QStringLiteral("*Valor da Fonte 01.") + CR;
                                if (!c.inicioVigencia.isValid())
                                    m += QStringLiteral("*Data de Início da Vigência.") + CR;
                                if (!c.terminoVigencia.isValid())
                                    m += QStringLiteral("*Data de Término da Vigência.") + CR;
                            });
}

FaltasRegistro ValidaAditivoAnexo21(const AditivoConvenio& a, const FalhaCritica& falha)
{
    return ExecutaValidacao(
        QStringLiteral("Erro ao tentar validar dados do Anexo 21 - Termos Aditivos"), falha,
        [&](QString& m) {
            if (CampoVazio(a.numeroTermo)) m += QStringLiteral("*Número do Termo.") + CR;
            if (CampoVazio(a.objetivo)) m += QStringLiteral("*Objetivo do Aditivo.") + CR;
            if (!a.valorAditivo) m += QStringLiteral("*Valor do Aditivo.") + CR;
            if (!a.inicioVigencia.isValid()) m += QStringLiteral("*Início da Vigência.") + CR;
            if (!a.terminoVigencia.isValid()) m += QStringLiteral("*Término da Vigência.") + CR;
        });
}

FaltasRegistro ValidaExecucaoAnexo21(const ExecucaoConvenio& e, const FalhaCritica& falha)
{
    return ExecutaValidacao(QStringLiteral("Erro ao tentar validar dados do Anexo 21 - Execução"),
                            falha, [&](QString& m) {
                                if (!e.dataEntregaRecurso.isValid())
                                    m += QStringLiteral("*Data de Entrega dos Recursos.") + CR;
                                if (!e.valorExecutado)
                                    m += QStringLiteral("*Valor Executado.") + CR;
                            });
}

// --- Annex 25 ---

FaltasRegistro ValidaConcessaoAnexo25(const ConcessaoAnexo25& c, const FalhaCritica& falha)
{
    return ExecutaValidacao(QStringLiteral("Erro Validando dados do Anexo 25 - Concessão"), falha,
                            [&](QString& m) {
                                if (CampoVazio(c.numeroProcesso))
                                    m += QStringLiteral("*Número do Processo.") + CR;
                                if (CampoVazio(c.orgaoBeneficiado))
                                    m += QStringLiteral("*Órgão/Unidade Beneficiada.") + CR;
                                if (CampoVazio(c.objetoSolicitacao))
                                    m += QStringLiteral("*Solicitação.") + CR;
                                if (CampoVazio(c.fundamentoLegal))
                                    m += QStringLiteral("*Fundamento Legal.") + CR;
                                if (CampoVazio(c.nome))
                                    m += QStringLiteral("*Nome do Suprido.") + CR;
                                QString numero = c.cpf;
                                if (!ValidaCPF(numero))
                                    m += QStringLiteral("*CPF do Suprido.") + CR;
                                if (!c.dataConcessao.isValid())
                                    m += QStringLiteral("*Data de Concessão.") + CR;
                                if (CampoVazio(c.numeroEmpenho))
                                    m += QStringLiteral("*Número do Empenho.") + CR;
                                if (!c.valorSuprimento)
                                    m += QStringLiteral("*Valor do Suprimento.") + CR;
                            });
}

FaltasRegistro ValidaPrestacaoAnexo25(const PrestacaoContasAnexo25& p, const FalhaCritica& falha)
{
    return ExecutaValidacao(QStringLiteral("Erro Validando dados do Anexo 25 - Prestação"), falha,
                            [&](QString& m) {
                                if (!p.dataEntrega.isValid())
                                    m += QStringLiteral("*Data de Entrega dos Recursos.") + CR;
                                if (!p.dataprazo) m += QStringLiteral("*Prazo de Aplicação.") + CR;
                                if (!p.valor) m += QStringLiteral("*Valor Aplicado.") + CR;
                            });
}
