/*
 * Checks that the people answerable for the submission are registered and that the body's own
 * details are usable. It goes from the head of the body, whose post must suit the type of body, to
 * the person filling in the data, the accountant, and finally the CNPJ and transparency portal in
 * tabChave. Findings are added to the problem list and the checks go on, but an empty tabChave
 * throws and ends the routine.
 */
#include "CriticasGerais.h"

#include "platform/Banco.h"
#include "shell/Conversoes.h"
#include "shell/DadosOrgao.h"
#include "shell/Documentos.h"
#include "shell/Sessao.h"

void CriticaResponsaveis(ContextoCritica& c)
{
    const QString dirigente = QStringLiteral("Dirigente do Órgão");
    const QString naoEncontrado =
        QStringLiteral("Registro não encontrado para o cadastro de responsável.");
    ListaProblemas& p = c.problemas;

    // Only the head is looked up by period. The queries for the other two people take any row in
    // their tables.
    const Consulta chefe = c.banco.consulta(
        QStringLiteral("SELECT Funcao FROM tabResponsavelInformacao WHERE BimReferencia = ?"),
        {c.sessao.chavePeriodo()});
    // Three outcomes: no row reports the missing registration, a row with a null Funcao adds
    // nothing, and any other value is compared with the post expected for the body.
    if (chefe.eof()) {
        p.InsereProblema(dirigente, naoEncontrado);
    } else if (!chefe.nulo(QStringLiteral("Funcao"))) {
        // Blanks at the ends are dropped, but the comparisons below are exact in case and accents,
        // so the stored post has to be in capitals.
        const QString funcao = chefe.texto(0).trimmed();
        const QString& codigo = c.sessao.codigoOrgao;
        switch (codigo.isEmpty() ? 0 : codigo.at(0).unicode()) {
        case 'P':
            if (funcao != QLatin1String("PREFEITO"))
                p.InsereProblema(dirigente,
                                 QStringLiteral("A função no cadastro de Dirigente do Orgão deve "
                                                "ser Prefeito e os dados devem ser do mesmo."));
            break;
        case 'I':
            if (funcao != QStringLiteral("PRESIDENTE DE ÓRGÃO") &&
                funcao != QStringLiteral("DIRETOR DE ÓRGÃO"))
                p.InsereProblema(dirigente,
                                 QStringLiteral("A função no cadastro de Dirigente do Orgão deve "
                                                "ser Presidente de Órgão ou Diretor de órgão e "
                                                "os dados devem ser do mesmo."),
                                 QStringLiteral("Trocar a função do dirigente"));
            break;
        case 'C':
            if (funcao != QStringLiteral("PRESIDENTE DE CÂMARA"))
                p.InsereProblema(dirigente,
                                 QStringLiteral("A função no cadastro de Dirigente do Orgão deve "
                                                "ser Presidente de Câmara e os dados devem ser do "
                                                "mesmo."));
            break;
        default:
            break;
        }
    }

    if (c.banco.escalar(QStringLiteral("SELECT 1 FROM tabResponsavelPreenchimento LIMIT 1"))
            .isNull())
        p.InsereProblema(QStringLiteral("Resp. pelo Preenchimento"), naoEncontrado);
    // The exemption is asked first, so for an exempt body the accountant table is not queried and
    // no entry is made.
    if (!VerificaNaoExigeContador(c.sessao, c.dialogo.falha) &&
        c.banco.escalar(QStringLiteral("SELECT 1 FROM tabResponsavelContabilidade LIMIT 1"))
            .isNull())
        p.InsereProblema(QStringLiteral("Resp. pela Contabilidade"), naoEncontrado);

    const Consulta chave = c.banco.consulta(QStringLiteral(
        "SELECT Codigo_tabOrgaos, VersaoAtualAplicativo, RevisaoAtual, CGC, Logradouro, "
        "Complemento, CEP, Bairro, Cidade, UF, Email, Telefone, backup, "
        "PossuiPortalTransparencia, LinkPortalTransparencia FROM tabChave LIMIT 1"));
    // Without this row there is nothing to check the CNPJ or the portal against, so the routine
    // stops here. Entries already added stay in the list, and the registry gives this check an
    // error text, so its failure does not end the whole run.
    if (chave.eof())
        throw ErroBanco(QStringLiteral("CriticaResponsaveis"), 3021,
                        QStringLiteral("A configuração do órgão (tabChave) não tem registro."));
    const QString orgao = QStringLiteral("Órgão");
    QString cnpj = SomenteNumeros(chave.texto(QStringLiteral("CGC")));
    // ValidaCNPJ signals an invalid number with an empty result. It is given digits only, so
    // punctuation in the stored value plays no part.
    if (chave.nulo(QStringLiteral("CGC")) || Documentos::ValidaCNPJ(c.banco, cnpj).isEmpty())
        p.InsereProblema(orgao, QStringLiteral("CNPJ inválido para o órgão."),
                         QStringLiteral("Retornar à tela de Configuração do Sistema."));
    // The address matters only when the body declares a portal. A missing address and a malformed
    // one exclude each other, so at most one portal entry is added.
    if (chave.simNao(QStringLiteral("PossuiPortalTransparencia"))) {
        if (chave.nulo(QStringLiteral("LinkPortalTransparencia")))
            p.InsereProblema(orgao,
                             QStringLiteral("URL do portal da transparência do órgão não "
                                            "informado."),
                             QStringLiteral("Informar URL em Arquivo -> Configuração do "
                                            "Sistema."));
        else if (!ValidaURL(chave.texto(QStringLiteral("LinkPortalTransparencia"))))
            p.InsereProblema(orgao,
                             QStringLiteral("URL inválida para o portal da transparência do "
                                            "órgão."),
                             QStringLiteral("Informar uma URL válida em Arquivo -> "
                                            "Configuração do Sistema."));
    }
}
