// criticas-ano: every check of the run over a year of data (100,000 Annex 14
// commitments with their liquidations and payments), against reading the same
// tables once with plain SELECTs.
#include "Medida.h"
#include "Programa.h"

#include "platform/Banco.h"
#include "shell/Estado.h"
#include "submission/Criticas.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QCoreApplication>
#include <stdexcept>

namespace {

void preenche(const Banco& b)
{
    Transacao t(b);
    b.executa(QStringLiteral("INSERT OR IGNORE INTO Pessoa (idPessoa, numeroDocumentoIdentificador, Nome) "
                             "VALUES (1, '52998224725', 'CREDOR'), (2, '11144477735', 'ORDENADOR')"));
    b.executa(QStringLiteral("INSERT INTO tabAnexo42ResponsavelAPI (idPessoa) VALUES (2)"));
    b.executa(QStringLiteral("INSERT INTO FontesGovernoMunicipal (idFontesGovernoMunicipal, "
                             "codigo, descricao) VALUES (1, '1001000000', 'F')"));
    b.executa(QStringLiteral("INSERT INTO Fontes (idFontes, BimReferencia, "
                             "FontesGovernoMunicipal_idFontesGovernoMunicipal) VALUES (1, '201603', 1)"));
    b.executa(QStringLiteral("INSERT INTO ClassificacaoInstitucionalOrgao "
                             "(idClassificacaoInstitucionalOrgao, codigo) VALUES (1, '02')"));
    b.executa(QStringLiteral("INSERT INTO ClassificacaoInstitucionalUnidadeOrcamentaria "
                             "(idClassificacaoInstitucionalUnidadeOrcamentaria, "
                             "ClassificacaoInstitucionalOrgao_idClassInstOrgao, codigo, nome) "
                             "VALUES (10, 1, '001', 'U')"));
    b.executa(QStringLiteral("INSERT INTO ClassificacaoProgramaticaPrograma "
                             "(idClassificacaoProgramaticaPrograma, bimestre_referencia, codigo, "
                             "descricao) VALUES (1, '201603', '00120', 'P')"));
    b.executa(QStringLiteral("INSERT INTO ClassificacaoProgramaticaProjeto "
                             "(idClassificacaoProgramaticaProjeto, "
                             "ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma, "
                             "bimestre_referencia, codigo, descricao) VALUES (6, 1, '201603', "
                             "'00030', 'J')"));
    b.executa(QStringLiteral("INSERT OR IGNORE INTO tabAnexo14_Retencoes (idRetencoes, codigo) VALUES (37, '000')"));
    b.executa(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO tabAnexo14Movimento (idAnexo14Empenho, bimestre_referencia, "
        "numero_processo_despesa, TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio, "
        "nota_empenho, TipoEmpenho_idTipoEmpenho, data_empenho, valor_empenho, "
        "Pessoa_idPessoa_Credor, Pessoa_idPessoa_Ordenador, "
        "ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO, "
        "ClassificacaoFuncionalFuncao_idClassificacaoFuncionalFuncao, "
        "ClassificacaoFuncionalSubfuncao_idClassificacaoFuncionalSubfunca, "
        "ClassificacaoProgramaticaProjeto_idClassificacaoProgramaticaProj, "
        "ClassificacaoNaturezaCategoriaEconomica_id, ClassificacaoNaturezaGrupoNaturezaDespesa_id, "
        "ClassificacaoNaturezaModalidadeAplicacao_id, ClassificacaoNaturezaElementoDespesa_id, "
        "ClassificacaoNaturezaDesdobramentoDespesa_id, Fonte_idFonte, "
        "RecursoVinculado_idRecursoVinculado) "
        "SELECT i, '20160' || (1 + i % 3), 'P-' || i, 39, 'NE-' || i, 1, '2016-02-10', 1000000, "
        "1, 2, 10, 1, 8, 6, 1, 3, 13, 15, 2, 1, 1 FROM n"));
    b.executa(QStringLiteral(
        "INSERT INTO tabAnexo14_Liquidacao (idAnexo14Liquidacao, bimestre_referencia, "
        "Anexo14Empenho_idAnexo14Empenho, numero_processo_pagamento, valor_liquidacao, "
        "data_liquidacao, Pessoa_idPessoa_credor, Pessoa_idPessoa_responsavel) "
        "SELECT idAnexo14Empenho, bimestre_referencia, idAnexo14Empenho, 'L-' || "
        "idAnexo14Empenho, 800000, '2016-02-11', 1, 2 FROM tabAnexo14Movimento"));
    b.executa(QStringLiteral(
        "INSERT INTO tabAnexo14_Pagamento (idAnexo14Pagamento, bimestre_referencia, "
        "Anexo14Liquidacao_idAnexo14Liquidacao, documento_pagamento_numero, "
        "documento_pagamento_tipo, documento_pagamento_data, Pessoa_idPessoa_credor, "
        "valor_pagamento, retencao_idRetencao) SELECT idAnexo14Liquidacao, bimestre_referencia, "
        "idAnexo14Liquidacao, 'OB-' || idAnexo14Liquidacao, '001', '2016-02-12', 1, 500000, 37 "
        "FROM tabAnexo14_Liquidacao"));
    t.confirma();
}

} // namespace

int main(int argc, char** argv)
{
    return Medida::Executa(argc, argv, "criticas-ano", [](ProgramaTeste& p, MensagensGravadas&) {
        p.criaOrgao();
        Estado().BimReferenciaAtual = QStringLiteral("201603");
        Estado().AnexosHabilitados.fill(0);
        Estado().AnexosHabilitados[14] = 1;
        preenche(Estado().BancoOrgao);
        const Banco& b = Estado().BancoOrgao;

        auto nossa = [&] {
            ListaProblemas lista;
            return Medida::cronometra([&] { ExecutaCriticas(lista, [] { return false; }); });
        };
        auto leitura = [&] {
            return Medida::cronometra([&] {
                for (const char* t : {"tabAnexo14Movimento", "tabAnexo14_Liquidacao",
                                      "tabAnexo14_Pagamento", "tabAnexo14Anulacoes",
                                      "tabAnexo14_AnulacaoLiquidacao",
                                      "tabAnexo14AnulacaoPagamento", "Pessoa"})
                    b.consulta(QStringLiteral("SELECT * FROM ") + QLatin1String(t));
            });
        };
        Medida::compara("criticas-ano", nossa, leitura);
    });
}
