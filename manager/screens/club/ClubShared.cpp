#include "manager/screens/club/ClubShared.h"

#include "manager/database/Format.h"

char* FormatClubMoney(char* buffer, double pesetas)
{
    if (pesetas * kPesetasToPounds < 1000000.0)
        return FormatMoneyValue(buffer, pesetas);
    return FormatMoney(buffer, pesetas);
}

int CClubDialog::OnDialogOk(CPxlWindow&)
{
    EndModal(1);
    return 1;
}

int CClubDialog::OnDialogCancel(CPxlWindow&)
{
    EndModal(0);
    return 1;
}
