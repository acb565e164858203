"Jan, Piet", 40 , 2 
Zoë
 30 
 1 
Zoë
 29 
 1 
Zoë
 28 
 1 
Zoë
 27 
 1 
