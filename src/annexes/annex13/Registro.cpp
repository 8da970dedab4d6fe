/*
 * Enters Annex 13 in the program's registry: a test before data entry, the generic import, the
 * submission's checks and the summary lines. Nothing is read from the database here; the functions
 * handed over do their work when they are called. Tables and summed columns come from Descricao13,
 * so a renamed column needs no change here.
 */
#include "CriticasEnvio.h"
#include "Importacoes.h"

#include "annexes/annex13/descricao/DescricaoAnexo13.h"
#include "annexes/frames/RegistroAnexos.h"
#include "shell/Rotinas.h"

void RegistraAnexo_annex13(RegistroAnexos& r)
{
    // The contracts name persons of the register: there must be some.
    r.antesDaEntrada.append({13, [](const Sessao& sessao, bool) {
                                 // Both routines are optional. When the register check is present
                                 // its answer decides; when it is not, entry is refused, with a
                                 // notice if there is a routine to show one.
                                 const RotinasExternas& rotinas = Rotinas();
                                 if (rotinas.VerificaCadastroPessoas)
                                     return rotinas.VerificaCadastroPessoas(sessao.banco);
                                 if (rotinas.AvisaIndisponivel)
                                     rotinas.AvisaIndisponivel(
                                         QStringLiteral("A verificação do cadastro de pessoas"));
                                 return false;
                             }});
    r.importacoes.append({13, ImportadorGenerico13});
    r.criticas.append(
        {130, CriticaDoAnexo(
                  13, {QStringLiteral("13 - Contratos"), QStringLiteral("13 - Aditivos")},
                  FormaMovimento::Nenhuma, Critica13, QStringLiteral("Erro Criticando Anexo 13"))});
    // After the responsible persons, the last step of every run.
    DefinicaoCritica limpa = CriticaGeral("LimpaAditivos13", LimpaAditivos13);
    limpa.titulos = {QStringLiteral("13 - Aditivos")};
    r.criticas.append({1010, limpa});
    r.resumos.append(
        {13, [](LinhasResumo& l) {
             // The summed column is found by its position in the description, so the enum and the
             // column list must keep the same order.
             l.E("Anexo 13 - Rel das Licitações e Atos de Disp.Inexigibil. e Contratos/Aditivos "
                 "(NI)",
                 "Anexo 13 - Rel das Licitações e Atos de Disp.Inexigibil. e Contratos/Aditivos - "
                 "Contratos",
                 Descricao13::Contratos(),
                 {Descricao13::Contratos().coluna(int(Descricao13::Contrato::Valor))});
             l.E("Anexo 13 - Rel das Licitações e Atos de Disp.Inexigibil. e Contratos/Aditivos "
                 "(NI)",
                 "Anexo 13 - Rel das Licitações e Atos de Disp.Inexigibil. e Contratos/Aditivos  - "
                 "Aditivos",
                 Descricao13::Aditivos(),
                 {Descricao13::Aditivos().coluna(int(Descricao13::Aditivo::Valor))});
         }});
}
